#include "engine/text/localization.h"

#include <gmock/gmock.h>

#include "engine/assets/data_folder.h"
#include "engine/base/error.h"
#include "support/temp_folder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class Localization : public testing::Test {
protected:
    Localization() {
        folder.Write("EN.toml", "[UI]\nYes = 'Yes'\nNo = 'No'\n");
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

}  // namespace
}  // namespace velmora
