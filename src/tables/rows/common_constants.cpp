#include "tables/rows/common_constants.h"

#include <unordered_map>
#include <utility>

#include "engine/base/strings.h"
#include "tables/file/table_sheet.h"

namespace velmora {
namespace {

constexpr int kBossRewardRateLevels = 20;

using Setter = void (*)(CommonConstants&, const TableCell&);

std::string WithoutQuotes(const TableCell& cell) {
    return ReplaceAll(cell.Text(), "\"", "");
}

template <class Kind>
void Store(const TableCell& cell, Kind& field) {
    cell.Store(field);
}

/// A group goes by its name or by its number.
void Store(const TableCell& cell, std::vector<PvPGroup>& groups) {
    groups.clear();
    for (const std::string& text : cell.WithText(WithoutQuotes(cell)).As<std::vector<std::string>>()) {
        const TableCell element = cell.WithText(text);
        const bool isNumber = text.find_first_not_of("0123456789") == std::string::npos;
        groups.push_back(isNumber ? static_cast<PvPGroup>(element.As<int>()) : element.As<PvPGroup>());
    }
}

std::unordered_map<std::string, Setter> MakeSetters() {
    constexpr std::pair<const char*, Setter> kFields[] = {
#define VELMORA_CONSTANT(Kind, name) {#name, [](CommonConstants& to, const TableCell& cell) { Store(cell, to.name); }},
#include "tables/rows/constants.inc"
#include "tables/rows/constants_unread.inc"
#undef VELMORA_CONSTANT
    };
    std::unordered_map<std::string, Setter> setters(std::begin(kFields), std::end(kFields));

    setters["DefaultCharId"] = [](CommonConstants& to, const TableCell& cell) {
        Store(cell.WithText(WithoutQuotes(cell)), to.DefaultCharId);
    };
    for (int level = 1; level <= kBossRewardRateLevels; ++level) {
        setters["DungeonBossRewardGetRateLv" + std::to_string(level)] = [](CommonConstants& to, const TableCell& cell) {
            Store(cell, to.DungeonBossRewardGetRateLvList.emplace_back());
        };
    }
    return setters;
}

}  // namespace

CommonConstants ReadConstants(const TableSheet& sheet) {
    static const auto setters = MakeSetters();
    CommonConstants constants;
    for (const TableRow& row : sheet.Rows()) {
        const TableCell name = row["Name"];
        if (const auto setter = setters.find(name.As<std::string>()); setter != setters.end()) {
            setter->second(constants, row["Value"]);
        } else {
            name.Doubt("is not the name of a constant");
        }
    }
    return constants;
}

}  // namespace velmora
