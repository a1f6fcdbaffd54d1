// The shipped tables baked with one of them damaged: the bake refuses that one, bakes the others, and says so.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "bake/bake.h"
#include "engine/assets/bundle.h"
#include "engine/assets/data_folder.h"
#include "engine/base/strings.h"
#include "engine/world_test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

struct Slip {
    const char* name;
    const char* stem;
    std::string from, to;  ///< The text of the shipped source that the slip replaces, and with what.
    std::string told;      ///< What the refusal says, after the place of a source.
};

void PrintTo(const Slip& slip, std::ostream* out) {
    *out << slip.name;
}

class TableRefusal : public BareWorldTest, public testing::WithParamInterface<Slip> {
protected:
    TableRefusal() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bake-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        fs::create_directories(folder + "/content");
        fs::copy(std::string(VELMORA_CONTENT) + "/tables", folder + "/content/tables");
        SetDataFolder(folder + "/data");
    }
    ~TableRefusal() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_P(TableRefusal, BakesTheOthersAndClaimsNothingOfIt) {
    const Slip& slip = GetParam();
    const std::string path = folder + "/content/tables/" + slip.stem + ".csv";
    const std::string shipped = ReadWholeFile(path);
    ASSERT_TRUE(Contains(shipped, slip.from));
    std::ofstream(path) << ReplaceAll(shipped, slip.from, slip.to);

    bake::Problems problems;
    const int baked = bake::Bake({.content = folder + "/content",
                                  .settings = std::string(VELMORA_CONTENT) + "/../config/settings.toml",
                                  .output = DataFolder()},
                                 problems);

    EXPECT_THAT(problems.Lines(), ElementsAre(HasSubstr(slip.told)));
    EXPECT_FALSE(Bundle::Open(Bundle::PathOf(slip.stem)));
    EXPECT_TRUE(Bundle::Open(Bundle::PathOf("res_data_0020")));
    EXPECT_EQ(bake::BakeSummary(baked, problems.Lines().size()),
              "Refused 1 source(s), as above; nothing was baked from them.");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableRefusal,
    testing::Values(Slip{"Alone", "res_data_0001", "\nMaxStage,600,", "\nMaxStage,abc,",
                         R"(res_data_0001.csv, row 2, column "Value": "abc" is not a 32-bit whole number)"},
                    // A rule across tables: the fighter is no row of the characters.
                    Slip{"WithAnother", "res_data_0110", "E_woodcamp,1,391,47,E_goblin,",
                         "E_woodcamp,1,391,47,E_nobody,",
                         R"(res_data_0110.csv, row 2, column "E1_CharId": "E_nobody" is the id of no row)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BakeSummary, TellsTheItemsBakedOnlyWhenNothingWasRefused) {
    EXPECT_EQ(bake::BakeSummary(323, 0), "Baked 323 item(s).");
    EXPECT_EQ(bake::BakeSummary(0, 0), "");
    EXPECT_EQ(bake::BakeSummary(0, 2), "Refused 2 source(s), as above; nothing was baked from them.");
}

}  // namespace
}  // namespace velmora
