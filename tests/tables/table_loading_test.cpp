// The road from a baked bundle to a ready table.
#include <filesystem>
#include <fstream>

#include "core/my_asset_bundle_manager.h"
#include "core/my_strings.h"
#include "engine/assets/archive.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "support/tables_test.h"
#include "tables/all_tables.h"
#include "tables/common_table.h"
#include "tables/file/aes.h"
#include "tables/gift_table.h"
#include "tables/shipped_assets.h"
#include "tables/wave_table.h"

namespace velmora {
namespace {

using namespace testing;

// Its rows trip over a library's own check, as a fault that no cell test foresaw would.
class TrippingTable : public Table<TrippingTable> {
public:
    // It borrows the file of the gift table, so its errors are expected to begin with
    // res_data_0108.txt.
    TrippingTable() : Table(MyStrings::GiftTableFileName) {}

private:
    // at() on an empty vector throws std::out_of_range, which is a standard exception and not a
    // TableError.
    void Read(const TableSheet&) override { (void)std::vector<int>().at(3); }
};

}  // namespace

// The unnamed namespace is closed before this line and opened again after it, so the macro expands
// in velmora itself, where TrippingTable can still be seen.
VELMORA_COMPONENT(TrippingTable);

namespace {

class TableLoading : public test::PlatformTest {
protected:
    // The tests point the data folder and the overlay at temporary folders. Both are put back
    // here, which also happens after a failed assertion, so the next test does not read from a
    // folder that is gone.
    ~TableLoading() override {
        SetDataFolder(_shippedData);
        SetTableOverlay({});
    }

private:
    // Read while the fixture is built, before a test body can change the folder.
    const std::string _shippedData = DataFolder();
};

TEST_F(TableLoading, AllBakedTablesLoadInsideTheCallAndSevenReportReady) {
    CreateAllTables();

    EXPECT_EQ(TableLoadError(), std::nullopt);
    EXPECT_THAT(TableKinds(), SizeIs(20));
    // The other 13 of the 20 tables load without setting isReady, so a false isReady alone is no
    // sign of a failed load.
    EXPECT_EQ(std::ranges::count_if(TableKinds(), [](const TableKind& kind) { return kind.Find()->isReady; }), 7);
    EXPECT_THAT(GiftTable::instance->giftList, Not(IsEmpty()));
    EXPECT_FALSE(MyAssetBundleManager::GetAssetBundle(MyAssetBundleManager::GetLocalBundleUrl("res_data_0108"), 1));
}

TEST_F(TableLoading, AFailedLoadLeavesNoRowsAndSaysWhy) {
    const AES cipher(Services().settings.Text("tables.key"), Services().settings.Text("tables.iv"));
    // The case without a bundle must come first: the later ones write their archive to the same
    // path, and it is not removed. The last text is properly encrypted, so it gets as far as the
    // reader, which fails on the x in row 3, the header being row 1.
    const std::pair<std::optional<Archive::Entries>, const char*> cases[] = {
        {std::nullopt, "Failed to load AssetBundle!"},
        {Archive::Entries{{"other.txt", "text"}}, "missing from its bundle"},
        {Archive::Entries{{"res_data_0108.txt", "plain, text"}},
         "the file is damaged, or is not one of the game's own"},
        {Archive::Entries{{"res_data_0108.txt", cipher.Encrypt("GiftId,RewardType,RewardValue\na,Gold,1\nb,Gold,x")}},
         "row 3, column \"RewardValue\""},
    };
    SetDataFolder(folder.Path());
    for (const auto& [entries, problem] : cases) {
        if (entries) Archive::Write(MyAssetBundleManager::GetLocalBundleUrl("res_data_0108"), *entries);
        const auto table = Node::Create("GiftTable")->Add<GiftTable>();

        EXPECT_THAT(TableLoadError(), Optional(AllOf(StartsWith("res_data_0108.txt"), HasSubstr(problem))));
        EXPECT_THAT(TakeErrors(), ElementsAre(table->LoadError()));
        // Row a of the last case is sound, yet it is not kept either.
        EXPECT_THAT(table->giftList, IsEmpty());
        table->GetNode().Destroy();
        // Runs the unloading to its end, so that the next case opens its own archive.
        Scheduler::Run(MyAssetBundleManager::StartUnloadAllAssetBundle());
    }
}

TEST_F(TableLoading, AFaultThatALibraryFindsIsToldWithoutTheLibrarysWords) {
    std::ofstream(folder.Path() + "/res_data_0108.csv") << "GiftId\na";
    SetTableOverlay(folder.Path());
    const auto table = Node::Create("TrippingTable")->Add<TrippingTable>();

    // "range" is a word from the message that libstdc++ gives this exception.
    EXPECT_THAT(table->LoadError(), AllOf(StartsWith("res_data_0108.txt: "), Not(HasSubstr("range"))));
    EXPECT_THAT(TakeErrors(), ElementsAre(table->LoadError()));
}

TEST_F(TableLoading, AnOverlayReplacesOnlyTheFilesThatItHolds) {
    std::ofstream(folder.Path() + "/res_data_0108.csv") << "GiftId,RewardType,RewardValue\nonly,Gold,1\n";
    SetTableOverlay(folder.Path());
    CreateAllTables();

    // The overlay's file has a single row, so even a random gift is certain.
    EXPECT_EQ(GiftTable::instance->GetRandomGift().GiftId, "only");
    EXPECT_TRUE(WaveTable::instance->isReady);
}

TEST_F(TableLoading, AMalformedConstantThatNothingReadsStillFailsTheLoad) {
    const std::string shipped = test::ShippedTableText(MyStrings::CommonTableFileName);
    // The line break and the comma around the name limit the change to that one constant. The
    // quotes keep 1,,2 in one cell, so the fault is the empty piece in the list and not an extra
    // column.
    std::ofstream(folder.Path() + "/res_data_0001.csv")
        << ReplaceAll(shipped, "\nDungeonOpenMon,1,", "\nDungeonOpenMon,\"1,,2\",");
    SetTableOverlay(folder.Path());
    const auto table = Node::Create("CommonTable")->Add<CommonTable>();

    EXPECT_FALSE(table->isReady);
    EXPECT_THAT(table->LoadError(), AllOf(StartsWith("res_data_0001.txt"), HasSubstr("column \"Value\"")));
    EXPECT_THAT(TakeErrors(), ElementsAre(table->LoadError()));
}

// The list is kept between loads, so a rewrite that keeps the file's size and time must still be seen, and each data
// folder must keep its own.
TEST_F(TableLoading, TheFiguresAreJudgedAgainstTheListOfTemplatesAsItNowReads) {
    const auto has = [](std::string_view bundle) { return ShippedAssets().HasFigure(bundle, bundle); };
    const test::TempFolder other;
    other.Write(Bundle::kTemplateIndex, "mole/mole atk:2\n");
    SetDataFolder(folder.Path());
    folder.Write(Bundle::kTemplateIndex, "owl/owl atk:1\n");
    EXPECT_TRUE(has("owl"));
    // elk is as long as owl, so the file keeps its size.
    folder.Write(Bundle::kTemplateIndex, "elk/elk atk:1\n");
    EXPECT_TRUE(has("elk"));
    EXPECT_FALSE(has("owl"));
    SetDataFolder(other.Path());
    EXPECT_TRUE(has("mole"));
    EXPECT_FALSE(has("elk"));
    SetDataFolder(folder.Path());
    std::filesystem::remove(folder.Path(Bundle::kTemplateIndex));
    // With the list removed, its figures are gone too and are not remembered.
    EXPECT_FALSE(has("elk"));
}

TEST_F(TableLoading, AMalformedUpdateKeepsTheOldRows) {
    const auto table = Node::Create("GiftTable")->Add<GiftTable>();
    table->UpdateTable("GiftId,RewardType,RewardValue\nnew,Gold,1");
    // The row "newer" is sound and stands before the bad one, so the old rows may be replaced only
    // once the whole text has been read.
    EXPECT_THROW(table->UpdateTable("GiftId,RewardType,RewardValue\nnewer,Gold,1\nbad"), Error);
    EXPECT_THAT(table->giftList, ElementsAre(Field(&GiftInfo::GiftId, "new")));
}

}  // namespace
}  // namespace velmora
