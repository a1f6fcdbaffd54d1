// The running game against a server whose every reply, and its moment, the test chooses.
#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"
#include "lobby/menu_manager.h"
#include "online/gdpr_popup_type.h"
#include "online/my_auth_manager.h"
#include "online/online_unused.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "player/pp_manager.h"
#include "support/game_test.h"
#include "support/tables_test.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

using platform::HttpResponse;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

// The country is not a country code, so the preview has to fall back to the flag "WORLD". The
// brackets in the name have to come out on the matching popup just as they are.
constexpr char kOpponent[] = R"({"userName":"[ff0000ff]Ben[-]","platformUserId":"ben","country":"btn_close",
    "pvpTeam":["squire"],"charList":[{"objectId":"squire","CharId":"squire","Level":3}]})";

// Sends nothing: it keeps the newest request's address, fields and callback until the test
// answers. A Get is held as a form with no fields, so both kinds are answered alike. A second
// request overwrites one that is still waiting.
struct HeldHttp : platform::Http {
    void Get(const std::string& to, int timeout, Callback answer) override { PostForm(to, {}, timeout, answer); }
    void PostForm(const std::string& to, const platform::HttpForm& fields, int, Callback answer) override {
        url = to;
        form = fields;
        waiting = answer;
    }
    std::string GameServerUrl() override { return "https://server"; }

    std::string url;
    platform::HttpForm form;
    // Empty when nothing waits for a reply, so tests also read it to tell whether the game has
    // sent a request.
    Callback waiting;
};

class Client : public test::GameTest {
protected:
    // The game reaches the lobby on the services it was started with; then a set that differs from
    // them in http alone is installed. It is installed by pointer, so it has to stay alive as long
    // as the game does.
    Client() {
        options.save = playtest::PreparedSave::mid;
        Start();
        Play("wait-for Lobby\n wait 2");
        const platform::Services& s = Services();
        services.emplace(s.settings, s.preferences, s.files, s.clock, s.device, http, s.links, s.reminders, s.analytics,
                         s.account, s.leaderboards, s.achievements, s.cloudSave, s.store, s.ads);
        platform::Install(&*services);
    }
    // Members of this class are destroyed before those of its base, so the game is ended first,
    // while the installed services and http still exist.
    ~Client() override { game.reset(); }

    static PopupManager& Hub() { return *PopupManager::instance; }

    // The callback is taken out before it is called, so a request that it sends at once is held as
    // the next one and not wiped. If nothing waits, the assertion fails the test but returns from
    // this function alone.
    void Answer(const HttpResponse& response) {
        ASSERT_TRUE(http.waiting);
        std::exchange(http.waiting, nullptr)(response);
        game->Wait(0.5);
    }

    void ConfirmMessage(std::string_view key) {
        game->Expect("MsgBox", Tr(key));
        Play("wait 0.5\n tap MsgBox/Ok\n wait 0.5");
    }

    HeldHttp http;
    std::optional<platform::Services> services;
};

TEST_F(Client, FormsCarryTheirFieldsInOrderWithBothCertificates) {
    // The "ë" shows how dataCert is made: the data goes out with the letter as it is, while the
    // digest is taken with "?" in its place.
    Services().settings.Set("account.name", "Zoë");
    Play("tap Lobby/PvP\n wait 0.5");
    // Field 3 is "data", after func, userId and cert. It is read from the form because dataCert
    // depends on its exact text.
    const std::string id = MyAuthManager::Instance()->Id(), data = http.form.at(3).second;
    EXPECT_EQ(http.url, "https://server/api/kelvora-batch");
    EXPECT_THAT(http.form, ElementsAre(Pair("func", "SaveUserInfo"), Pair("userId", id),
                                       Pair("cert", MyUtils::GetMd5Sum(id + "v3l")), Pair("data", _),
                                       Pair("dataCert", MyUtils::GetMd5Sum(ReplaceAll(data, "ë", "?") + "v3l"))));
    EXPECT_THAT(data,
                testing::MatchesRegex(
                    R"(\{"userName":"Zoë","platformUserId":"local-.*","platform":"Android","country":"US",)"
                    R"("pvpPoint":0,"pvpTeamPower":[0-9]+,"pvpChannelId":2,"dateSortValue":2\.177.*,"pvpTeam":.*,)"
                    R"("charList":\[\{"objectId":"squire","CharId":"squire","Level":[0-9]+,"IsEvolve":false,)"
                    R"("Enhance":[0-9]+,"Transcend":0\}.*,"labBattleBuffs":\[\{"BuffId":"[a-z_]+","BuffLv":.*)"
                    R"("labLegendBuffs":.*"labCampBuffs":.*"campUpgradeCount":[0-9]+\})"));
    // The channels have to open although the upload failed. The search that follows carries no
    // data, so its dataCert is the digest of the suffix alone.
    Answer({.status = 500, .error = "500"});
    Play("wait 0.5\n tap Silver/Enter");
    EXPECT_THAT(http.form, ElementsAre(Pair("func", "GetPvPOpponentUserInfo"), _, _, Pair("data", ""),
                                       Pair("dataCert", MyUtils::GetMd5Sum("v3l")), Pair("pvpChannelId", "2")));
}

TEST_F(Client, NoTouchSlipsIntoTheLobbyBetweenTheUploadsReplyAndTheChannels) {
    // Found before the popups open, while the button can still be tapped; later the bare point is
    // touched, whatever covers it.
    const Ref<Node> plus = MenuManager::instance->GetNode().Find("Gems/Plus");
    const Vec2 point = inspect::FlipY(inspect::TapPoint(*plus).value());
    Play("tap Lobby/PvP\n wait 0.5");
    ASSERT_TRUE(Hub().IsLoading());
    // Answer is not used here, since it would let the game run on before the tap and so pass over
    // the moment under test.
    std::exchange(http.waiting, nullptr)({200, "{}"});
    game->Tap(point);
    game->Wait(0.5);
    ASSERT_EQ(Hub().GetPopupStack().size(), 1u);
    EXPECT_EQ(Hub().GetPopupStack().back().go->name, "PvPChannels");
}

TEST_F(Client, AFailedRequestGrantsNothingAndLeavesNoBlocker) {
    // A valid reward, sent below with status 500: a game that went by the body alone would raise
    // the gold.
    const char* reward = R"({"ServerErrorCode":0,"RewardList":[{"RewardType":1,"RewardValue":"5"}]})";
    // These run from no reply at all to JSON that parses but has the wrong types, with the error
    // code as text and the team as a number.
    const HttpResponse failures[] = {{.error = "timed out"},
                                     {500, reward, "500"},
                                     {200, ""},
                                     {200, "<html>"},
                                     {200, "[]"},
                                     {200, R"({"error":"busy"})"},
                                     {200, R"({"ServerErrorCode":"0","pvpTeam":7})"}};
    const int gold = GameData::instance->userInfo.Gold;
    for (const HttpResponse& failure : failures) {
        SCOPED_TRACE(failure.body);
        Hub().ShowPopupCouponFromLobby("WELCOME");
        // Back is pressed while the request waits, and must not lift the loading blocker.
        Play("wait 0.5\n tap Redeem\n back");
        EXPECT_TRUE(Hub().IsLoading());
        Answer(failure);
        ConfirmMessage("UIEtc/COUPON_Error");
        Play("tap Coupon/Close");

        Hub().ShowPopupInquire();
        Play("wait 0.5\n tap Support/Gift");
        Answer(failure);
        ConfirmMessage("UISetting/MS_SETTING_CS_Fail");
        EXPECT_FALSE(game->IsOnScreen("Support"));

        Hub().ShowPopupPvPLoadMaching(false);
        Answer(failure);
        ConfirmMessage("UIEtc/MS_Channel_NoMatching");
        Play("tap PvPChannels/Close");
    }
    // Compared once, after 7 failures of 3 requests each, so it covers all 21.
    EXPECT_EQ(GameData::instance->userInfo.Gold, gold);
}

TEST_F(Client, AnOpponentComesTooLateOnceTheBarHasRunOut) {
    Hub().ShowPopupPvPLoadMaching(false);
    game->Wait(3.25);
    EXPECT_TRUE(game->IsOnScreen("PvPMatching"));
    // The search still shows at 3.25 and has given up by 3.25 + 0.15 = 3.4. The request itself is
    // still held then, so its reply does arrive, and must be ignored.
    game->Wait(0.15);
    Answer({200, kOpponent});
    ConfirmMessage("UIEtc/MS_Channel_NoMatching");
    EXPECT_FALSE(BattleManager::instance->otherPvPUserInfo);
    EXPECT_FALSE(game->IsOnScreen("PvPChannels"));
}

TEST_F(Client, AnOpponentIsKeptOnlyAfterItsAnnouncementAndCheckedAgainLater) {
    Hub().ShowPopupPvPLoadMaching(false);
    Answer({200, kOpponent});
    // Closed about 0.5 + 1.3 + 1 = 2.8 after the reply, when the name has been announced but the
    // opponent is not yet kept.
    Play("wait 1.3\n expect PvPMatching/Opponent [ff0000ff]Ben[-]\n wait 1\n tap PvPMatching/Close\n wait 2");
    EXPECT_FALSE(PPManager::GetPvPOtherUser(PvPChannelId::Bronze));

    Play("tap Bronze/Enter");
    Answer({200, kOpponent});
    game->WaitFor("PvPPreview", 3);
    EXPECT_EQ(Hub().popupPvPMachObj->Find("Opponent/Flag")->Get<Image>()->SpriteName(), "WORLD");
    game->Back();
    // The opponent kept for Bronze is shown again, so no request goes out.
    Hub().ShowPopupPvPLoadMaching(false);
    EXPECT_FALSE(http.waiting);
    Play("wait 0.5\n tap PvPPreview/Close");

    PvPUserInfo cached = PPManager::GetPvPOtherUser(PvPChannelId::Bronze).value();
    // A kept opponent with no characters is of no use: it has to be dropped and a new search sent.
    cached.charList.clear();
    PPManager::SetPvPOtherUser(PvPChannelId::Bronze, cached);
    Hub().ShowPopupPvPLoadMaching(false);
    EXPECT_TRUE(http.waiting);
    EXPECT_FALSE(PPManager::GetPvPOtherUser(PvPChannelId::Bronze));
}

TEST_F(Client, AnOpponentOfExtremeNumbersCanBeLookedAtAndFought) {
    Hub().ShowPopupPvPLoadMaching(false);
    // The name is very long and ends in a format placeholder, and the numbers reach both ends of a
    // 32-bit int, where plain arithmetic would overflow.
    Answer({200, R"({"userName":")" + std::string(50'000, 'W') + R"({0}","campUpgradeCount":2147483647,
        "pvpTeam":["squire","witch"],"charList":[
        {"objectId":"squire","CharId":"Ev_squire","IsEvolve":true,"Level":2147483647,"Enhance":2147483647,"Transcend":99},
        {"objectId":"witch","CharId":"witch","IsEvolve":true,"Level":-2147483648,"Enhance":-5,"Transcend":-1}],
        "labBattleBuffs":[{"BuffId":"battle_heaven_atk","BuffLv":2147483647}],
        "labCampBuffs":[{"BuffId":"camp_cooltime","BuffLv":2147483647},{"BuffId":"camp_hp","BuffLv":-2147483648}]})"});
    // One below the limit, so the gold that the battle gives has to stop at the limit and not wrap
    // round.
    GameData::instance->userInfo.Gold = std::numeric_limits<int>::max() - 1;
    Play("wait-for PvPPreview\n wait 0.5\n tap Opponent/Research\n back\n tap Fight\n wait-for PvPLose 400");
    EXPECT_EQ(GameData::instance->userInfo.Gold, std::numeric_limits<int>::max());
}

TEST_F(Client, TheRewardsOfAWinAreSavedWithItsPoints) {
    Hub().ShowPopupPvPLoadMaching(false);
    Answer({200, kOpponent});
    Play("wait-for PvPPreview\n wait 0.5\n tap Fight\n wait 9");
    // Read once the battle is under way, so that the difference is what the win gives.
    const int gold = GameData::instance->userInfo.Gold;
    BattleManager::instance->OnPvPWin();
    EXPECT_GT(PPManager::GetUserPvPPoint(), 0);
    EXPECT_GT(GameData::instance->userInfo.Gold, gold);
    // The stored player is compared whole with the one in memory, so a reward added after the save
    // would show.
    EXPECT_EQ(ToJson(*PPManager::GetUserInfo()), ToJson(GameData::instance->userInfo));
}

TEST_F(Client, NothingInterruptsAWithdrawal) {
    PPManager::SetAgreeGDPR(true);
    Hub().ShowPopupGDPR_Tarvonel(GDPRPopupType::MainSceneDisagree);
    Play("wait 0.5\n tap Confirm/Withdraw\n back\n wait 5");
    // The tap throws because the button cannot be reached while the request waits; the agreement
    // also stands until the reply.
    EXPECT_THROW(game->Tap("Confirm/Agree"), Error);
    EXPECT_TRUE(PPManager::IsAgreeGDPR());
    // A time-out completes the withdrawal too: the game ends and the agreement is cleared.
    Answer({.error = "timed out"});
    ASSERT_FALSE(game->IsRunning());
    // The default of 1 differs from the expected 0, so a missing key fails as well.
    EditSave([](platform::PreferenceStore& store) { EXPECT_EQ(store.GetInt("AgreeGDPR", 1), 0); });
}

TEST_F(Client, DeveloperPopupReplacesATableOnlyByGoodRows) {
    const auto admin = Hub().GetNode().Add<PopupAdmin>();
    const auto firstStage = [] { return StageTable::instance->GetStageInfoSimple(1).StageId; };
    const std::string shipped = test::ShippedTableText(MyStrings::StageTableFileName), id = firstStage();
    // An empty reply, a web page, and the table's first line with no rows after it.
    for (const std::string& body :
         {std::string(), std::string("<html>\n</html>"), shipped.substr(0, shipped.find('\n'))}) {
        admin->OnUpdateStageTableButtonClick();
        Answer({200, body});
        Play("wait 0.5\n expect MsgBox 실패!\n tap MsgBox/Ok");
        EXPECT_EQ(firstStage(), id);
    }
    // Good rows of another table have to be refused too.
    admin->OnUpdateLabBuffTableButtonClick();
    Answer({200, shipped});
    Play("wait 0.5\n expect MsgBox 실패!\n tap MsgBox/Ok");

    admin->OnUpdateStageTableButtonClick();
    // Windows line ends and starred notes between the rows must not spoil the table; the changed
    // id tells the new rows from the old.
    Answer({200, ReplaceAll(ReplaceAll(shipped, id + ",", "edited,"), "\n", "\r\n***** note\r\n") + "\r\n"});
    EXPECT_EQ(firstStage(), "edited");
}

}  // namespace
}  // namespace velmora
