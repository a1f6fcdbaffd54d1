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

// The whole content, its tables copied and the rest as shipped, baked once. Each case starts from a copy of that data
// that never held the bundle of its table, and bakes again what its slip changed.
class TableRefusal : public BareWorldTest, public testing::WithParamInterface<Slip> {
protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "velmora-bake-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const fs::directory_entry& entry : fs::directory_iterator(VELMORA_CONTENT)) {
            const fs::path to = fs::path(folder) / "content" / entry.path().filename();
            fs::create_directories(to.parent_path());
            if (entry.path().filename() == "tables") {
                fs::copy(entry.path(), to);
            } else {
                fs::create_directory_symlink(entry.path(), to);
            }
        }
    }
    static void TearDownTestSuite() { fs::remove_all(folder); }

    TableRefusal() {
        const std::string baked = folder + "/baked";
        if (!fs::exists(baked)) {
            // The game's own data was baked of the same content, so little is left to bake.
            const fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
            if (fs::exists(shipped / ".stamps")) LinkCopy(shipped.string(), baked);
            SetDataFolder(baked);
            bake::Problems problems;
            Bake(problems);
            EXPECT_THAT(problems.Lines(), testing::IsEmpty());
        }
        const std::string data = folder + "/" + GetParam().name;
        LinkCopy(baked, data);
        SetDataFolder(data);
        fs::remove(Bundle::PathOf(GetParam().stem));
    }

    /// Linked rather than copied, as the bake replaces each file whole, but for the stamps, which it writes in place.
    static void LinkCopy(const std::string& from, const std::string& to) {
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::create_hard_links);
        fs::remove(to + "/.stamps");
        fs::copy_file(from + "/.stamps", to + "/.stamps");
    }

    static int Bake(bake::Problems& problems) {
        return bake::Bake({.content = folder + "/content",
                           .settings = std::string(VELMORA_CONTENT) + "/../config/settings.toml",
                           .output = DataFolder()},
                          problems);
    }

    static inline std::string folder;
};

TEST_P(TableRefusal, BakesTheOthersAndClaimsNothingOfIt) {
    const Slip& slip = GetParam();
    const std::string path = folder + "/content/tables/" + slip.stem + ".csv";
    const std::string shipped = ReadWholeFile(path);
    ASSERT_TRUE(Contains(shipped, slip.from));
    std::ofstream(path) << ReplaceAll(shipped, slip.from, slip.to);

    bake::Problems problems;
    const int baked = Bake(problems);
    std::ofstream(path) << shipped;

    EXPECT_THAT(problems.Lines(), ElementsAre(HasSubstr(slip.told)));
    EXPECT_FALSE(Bundle::Open(Bundle::PathOf(slip.stem)));
    EXPECT_TRUE(Bundle::Open(Bundle::PathOf("res_data_0108")));
    EXPECT_EQ(bake::BakeSummary(baked, problems.Lines().size()),
              "Refused 1 source(s), as above; nothing was baked from them.");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TableRefusal,
    testing::Values(
        Slip{"Alone", "res_data_0001", "\nMaxStage,600,", "\nMaxStage,abc,",
             R"(res_data_0001.csv, row 2, column "Value": "abc" is not a 32-bit whole number)"},
        // A rule across tables: the fighter is no row of the characters.
        Slip{"WithAnother", "res_data_0110", "E_woodcamp,1,391,47,E_goblin,", "E_woodcamp,1,391,47,E_nobody,",
             R"(res_data_0110.csv, row 2, column "E1_CharId": "E_nobody" is the id of no row)"},
        // What a cell names outside the tables, against the art and the texts of the same content.
        Slip{
            "ABulletThatIsNotDrawn", "res_data_0020", ",AtkPos,6,6,0,None,0,0,Short,", ",AtkPos,6,6,1,None,0,0,Short,",
            R"(res_data_0020.csv, row 2, column "HasBullet": the art has no bullet "squire_bullet" in the bundle "squire")"},
        // And against the figures' animations: each blow deals its share of the attack.
        Slip{
            "MoreBlowsThanTheFigureDeals", "res_data_0020",
            ",0,Ev_squire,MeleeSingle,Physical,Single,One,0,AtkPos,6,6,0,None,0,0,Short,1,",
            ",0,Ev_squire,MeleeSingle,Physical,Single,One,0,AtkPos,6,6,0,None,0,0,Short,2,",
            R"(res_data_0020.csv, row 2, column "AtkCount": 2 splits an attack into 2 blows, and the "atk" of the figure "squire" in the bundle "squire" deals 1)"},
        Slip{"AMistypedEffect", "res_data_0029", ",buff_atkspeed_up,", ",buff_atkspeed_upp,",
             R"(res_data_0029.csv, row 8, column "SkillEff1": "buff_atkspeed_upp" is none of the effects)"},
        Slip{"AGemPackWithoutAName", "res_data_0100", "\nCash1,", "\nCash7,",
             R"(res_data_0100.csv, row 2, column "CashShopId": there is no text "Cash7" in [ShopName] of EN.toml)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BakeSummary, TellsTheItemsBakedOnlyWhenNothingWasRefused) {
    EXPECT_EQ(bake::BakeSummary(323, 0), "Baked 323 item(s).");
    EXPECT_EQ(bake::BakeSummary(0, 0), "");
    EXPECT_EQ(bake::BakeSummary(0, 2), "Refused 2 source(s), as above; nothing was baked from them.");
}

}  // namespace
}  // namespace velmora
