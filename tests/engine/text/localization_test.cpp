#include "engine/text/localization.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/widget_schema.h"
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

// A text with a place that its users do not fill would fail wherever it is shown. English, which the others fall back
// on, must not have one; a translation that has one gives way to English for that text alone.
TEST_F(Localization, ATextWithAPlaceThatTheGameDoesNotFillIsDamageInEnglishAndGivesWayInATranslation) {
    const localization::FilledValues filled = [](std::string_view key, std::string_view) {
        return key == "Chapter" ? std::optional(1) : std::nullopt;
    };
    const auto english = [](std::string_view chapter) {
        return fmt::format("[UI]\nChapter = '{}'\nBraces = '{{5}}'\n{}\n", chapter, localization::kEndOfEnglish);
    };
    folder.Write("EN.toml", english("Chapter {5}"));
    localization::Open(folder.Path(), filled);
    EXPECT_EQ(localization::EnglishDamage(),
              "EN.toml:2: \"Chapter\" in [UI] cannot be filled with the 1 value that the game gives it: no argument "
              "for {5}");
    EXPECT_THAT(localization::Get("MS_CannotStart", "UITitle"), HasSubstr("cannot start"));

    folder.Write("EN.toml", english("Chapter {0}"));
    folder.Write("DE.toml", "[UI]\nChapter = 'Kapitel {0'\nBraces = 'Klammern {5}'\n");
    localization::Open(folder.Path(), filled);
    EXPECT_EQ(localization::EnglishDamage(), "");
    localization::SetLanguage("DE");
    EXPECT_EQ(localization::Get("Chapter", "UI"), "Chapter {0}");
    EXPECT_EQ(localization::Get("Braces", "UI"), "Klammern {5}");
}

// The boxes that a start ends in have their English in the code, should the file lack it.
TEST_F(Localization, TheWordsOfTheStartBoxesOutlastAnEnglishThatLacksThem) {
    for (const auto& [key, sheet] : {std::pair{"MS_CannotStart", "UITitle"},
                                     {"MS_CannotStartKeptAside", "UITitle"},
                                     {"MS_SaveDamaged", "UITitle"},
                                     {"MS_TITLE_Alert", "UICommon"}}) {
        EXPECT_TRUE(localization::Has(key, sheet)) << key;
    }
    EXPECT_FALSE(HasErrors());
}

// A scene could not be built without its texts, so English that lacks one is as damaged as a file cut short.
TEST_F(Localization, EnglishThatLacksATextOfTheScenesIsDamagedThere) {
    const auto damageOf = [this](std::string_view xml) {
        localization::Open(folder.Path());
        SceneLibrary scenes;
        scenes.AddFile("menu.xml", xml);
        RequireSceneTexts(scenes);
        return localization::EnglishDamage();
    };
    // Node paths and texts that English has are no damage.
    EXPECT_EQ(damageOf(R"(<Scene><Label text="UI/Yes"/><Node target="Panel/Thing" caption="UI/No"/></Scene>)"), "");
    EXPECT_EQ(damageOf("<Scene>\n<Label text=\"UI/Yes\"/>\n<Label text=\"Shop/Buy_1\"/>\n</Scene>"),
              "EN.toml: there is no text \"Buy_1\" in [Shop], which menu.xml:3 uses");
    // A template's parameter, with any name, as long as its sheet is one of English's.
    EXPECT_EQ(damageOf("<Templates>\n<Node name=\"Sign\" caption=\"UI/Maybe\"/>\n</Templates>"),
              "EN.toml: there is no text \"Maybe\" in [UI], which menu.xml:2 uses");
}

}  // namespace
}  // namespace velmora
