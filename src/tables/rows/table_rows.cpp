#include "tables/rows/table_rows.h"

#include <fmt/format.h>

#include <unordered_map>

#include "core/my_strings.h"
#include "tables/rows/constants_rules.h"

namespace velmora {
namespace {

using Rule = void (*)(const TableRows&);

/// A purchase is granted by the row whose product id it carries, in either table of the store's products, so each id
/// must sell one product.
void OneProductForEachStoreId(const TableRows& rows) {
    struct Seller {
        const char* fileName;
        std::size_t index;
    };
    std::unordered_map<std::string_view, Seller> sellers;
    const auto claim = [&](const char* fileName, std::size_t index, std::string_view productId) {
        const auto [first, isNew] = sellers.try_emplace(productId, Seller{fileName, index});
        if (isNew) return;
        const std::string where = first->second.fileName == fileName
                                      ? fmt::format("row {}", first->second.index + 2)
                                      : fmt::format("row {} of {}", first->second.index + 2, first->second.fileName);
        FailRowOf(fileName, index, "GoogleStoreId",
                  fmt::format("{} is also the product id of {}, and one product id sells one product",
                              QuoteCell(productId), where));
    };
    for (std::size_t index = 0; index < rows.cashShop.size(); ++index)
        claim(MyStrings::CashShopTableFileName, index, rows.cashShop[index].GoogleStoreId);
    for (std::size_t index = 0; index < rows.packageShop.size(); ++index)
        claim(MyStrings::PackageShopTableFileName, index, rows.packageShop[index].GoogleStoreId);
}

/// The rules that only several tables together can break, in the order they are judged.
constexpr Rule kRulesAcrossTables[] = {
    OneProductForEachStoreId,
    MaxStageIsTheLastStage,
    StagesThatOpenAreOfTheirDifficulty,
};

}  // namespace

void FailRowOf(const char* fileName, std::size_t index, std::string_view column, std::string_view problem) {
    throw RowsError(fileName, fmt::format("{}: {}", TablePlace(fileName, index + 1, column), problem));
}

void CheckRowsAgree(const TableRows& rows) {
    for (const Rule rule : kRulesAcrossTables) rule(rows);
}

}  // namespace velmora
