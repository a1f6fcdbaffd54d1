#include "engine/text/localization.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

const std::string kEnglish = "[UI]\nYes = 'Yes'\nNo = 'No'\n" + std::string(localization::kEndOfEnglish) + "\n";

class Localization : public testing::Test {
protected:
    Localization() {
        folder.Write("EN.toml", std::string(kEnglish));
        localization::Open(folder.Path());
    }
    ~Localization() override { localization::Open(DataPath("text")); }

    test::TempFolder folder;
};

TEST_F(Localization, FallsBackToEnglishAndReportsWhatEnglishLacks) {
    folder.Write("KO.toml", "[UI]\nYes = '예'\n");
    localization::SetLanguage("KO");
    EXPECT_EQ(localization::Get("Yes", "UI"), "예");
    EXPECT_EQ(localization::Get("No", "UI"), "No");
    EXPECT_FALSE(localization::Has("Yes", "Shop"));
    EXPECT_FALSE(HasErrors());

    EXPECT_EQ(localization::Get("Maybe", "UI"), "Maybe");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Maybe")));

    localization::SetLanguage("TR");
    EXPECT_EQ(localization::Get("Yes", "UI"), "Yes");
}

TEST_F(Localization, MalformedLanguageNamesItsLineAndLeavesTheOldOneInUse) {
    folder.Write("DE.toml", "[UI]\nYes = 'Ja'\nNo = 3\n");
    EXPECT_THAT([] { localization::SetLanguage("DE"); }, testing::ThrowsMessage<Error>(HasSubstr("DE.toml:3")));
    EXPECT_EQ(localization::Language(), "EN");
}

// English is what every other language falls back on, so the game must not start without all of it. Nothing else may
// be said then but that, in words that cannot come from the file.
TEST_F(Localization, DamagedEnglishNamesItsLineAndLeavesOnlyTheWordsThatSaySo) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "EN.toml:1: the file ends here"},
        {kEnglish.substr(0, kEnglish.find("No =")), "EN.toml:3: the file ends here"},
        {kEnglish.substr(0, kEnglish.find("'No'")), "EN.toml:3: this line cannot be read"},
        {"[UI]\nYes = 'Yes'\nNo = 3\n" + kEnglish.substr(kEnglish.find('#')), "EN.toml:3: \"No\" is not a text"},
    };
    for (const auto& [text, damage] : cases) {
        folder.Write("EN.toml", text);
        localization::Open(folder.Path());

        EXPECT_THAT(localization::EnglishDamage(), testing::StartsWith(damage)) << text;
        EXPECT_EQ(localization::Get("Yes", "UI"), "");
        EXPECT_EQ(localization::Get("MS_TITLE_Error", "UICommon"), "Error");
        EXPECT_THAT(localization::Get("MS_CannotStart", "UITitle"), HasSubstr("cannot start"));
        EXPECT_FALSE(HasErrors());
    }
    std::filesystem::remove(folder.Path("EN.toml"));
    localization::Open(folder.Path());
    EXPECT_EQ(localization::EnglishDamage(), "EN.toml: the file is missing");

    folder.Write("EN.toml", kEnglish);
    localization::Open(folder.Path());
    EXPECT_EQ(localization::EnglishDamage(), "");
}

}  // namespace
}  // namespace velmora
