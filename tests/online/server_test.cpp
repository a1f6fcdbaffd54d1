// The game server of tools/server, over real HTTP.
#include <httplib.h>
#include <sys/socket.h>

#include <future>

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "engine/base/json.h"
#include "heroes/hero_records.h"
#include "online/my_server_db.h"
#include "online/pvp_rules.h"
#include "player/new_player.h"
#include "server/game_server.h"
#include "support/game_test.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora {
namespace {

using platform::HttpForm;

class Server : public test::TablesTest {
protected:
    static HttpForm Form(const std::string& func, const std::string& user, const std::string& data = {}) {
        const std::string suffix = Services().settings.Text("server.certificate_suffix");
        return {{"func", func},
                {"userId", user},
                {"cert", Certificate(user, suffix)},
                {"data", data},
                {"dataCert", Certificate(data, suffix)}};
    }

    static ServerUserInfo_DB GoldProfile(const std::string& user) {
        return {.userName = "Åda",
                .platformUserId = user,
                .pvpChannelId = PvPChannelId::Gold,
                .pvpTeam = {"squire"},
                .charList = {{"squire", "squire", 1}}};
    }

    platform::HttpResponse Post(const HttpForm& form) {
        if (!server) server.emplace(Services(), server::ServerOptions{});
        platform::HttpResponse response;
        Services().http.PostForm(server->Url() + kBatchPath, form, 10, [&](const auto& answer) { response = answer; });
        Step();
        return response;
    }

    std::string OpponentOf(const std::string& user, const std::string& channel) {
        HttpForm form = Form("GetPvPOpponentUserInfo", user);
        form.emplace_back("pvpChannelId", channel);
        return FromJson<ServerUserInfo_DB>(Post(form).body).platformUserId;
    }

    ServerErrorCode Claim(const std::string& gift, const std::string& user, const std::string& device) {
        const std::string data = gift.empty() ? ToJson(LocalUserId_DB{device}) : ToJson(Coupon_DB{gift, device});
        return FromJson<CouponResult_DB>(Post(Form(gift.empty() ? "GameReward" : "UseCoupon", user, data)).body)
            .ServerErrorCode;
    }

    std::optional<server::GameServer> server;
};

TEST_F(Server, RefusesWhatIsMalformedOrWronglyCertified) {
    const auto changed = [](std::size_t field, const std::string& value) {
        HttpForm form = Form("DeleteUser", "ada");
        form[field].second = value;
        return form;
    };
    const std::pair<const char*, HttpForm> cases[] = {
        {"another user's certificate", changed(1, "ben")},
        {"uncertified data", changed(3, "{}")},
        {"unknown operation", changed(0, "DropTables")},
        {"no fields", {}},
        {"no user", Form("DeleteUser", "")},
        {"no channel", Form("GetPvPOpponentUserInfo", "ada")},
        {"data that is no record", Form("UseCoupon", "ada", "[")},
        {"another user's profile", Form("SaveUserInfo", "ada", R"({"platformUserId":"ben"})")},
        {"negative points", Form("UpdatePvPPoint2", "ada", R"({"pvpPoint":-1})")},
        {"oversized", Form("DeleteUser", "ada", std::string(server::GameServer::kLargestBody, 'x'))},
    };
    for (const auto& [name, form] : cases) EXPECT_EQ(Post(form).status, 400) << name;
    EXPECT_EQ(Post(Form("DeleteUser", "ada", std::string(20'000, 'x'))).body, "{}");
}

TEST_F(Server, OffersAnUploadToOthersOfItsChannelUntilItIsDeleted) {
    const std::string ada = "ada'; --";
    const ServerUserInfo_DB profile = GoldProfile(ada);
    EXPECT_EQ(Post(Form("SaveUserInfo", ada, ToJson(profile))).body, "{}");
    server.reset();
    EXPECT_EQ(OpponentOf("ben", "3"), ada);
    EXPECT_NE(OpponentOf("ben", "2"), ada);
    EXPECT_NE(OpponentOf(ada, "3"), ada);
    EXPECT_EQ(Post(Form("DeleteUser", ada)).body, "{}");
    EXPECT_NE(OpponentOf("ben", "3"), ada);
}

// Three heroes as far as the tables take them and one that has not evolved yet, with all the research at its top.
ServerUserInfo_DB TopProfile(const std::string& user) {
    ServerUserInfo_DB profile{.platformUserId = user, .pvpChannelId = PvPChannelId::Gold};
    for (const CharInfo& row : CharTable::instance->Heroes().first(4)) {
        const GradeRules rules = RulesOfGrade(row.Grade);
        GD_Char hero = NewHero(row.CharId, {});
        if (profile.charList.size() < 3) hero = Evolved(hero);
        hero.Transcend = hero.IsEvolve ? rules.MaxTranscend() : 0;
        hero.Enhance = rules.MaxEnhance();
        hero.Level = rules.MaxLevel(hero);
        profile.charList.push_back(
            {hero.objectId, hero.CharId, hero.Level, hero.IsEvolve, hero.Enhance, hero.Transcend});
        profile.pvpTeam.push_back(hero.objectId);
    }
    profile.pvpTeam.resize(kTeamSlots, MyStrings::Blank);
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
        const LabBuffInfo_DB owned{row.BuffId, row.MaxUpgrade};
        if (row.BuffCat == BuffCat::Battle) profile.labBattleBuffs.push_back(owned);
        if (row.BuffCat == BuffCat::Legend) profile.labLegendBuffs.push_back(owned);
        if (row.BuffCat == BuffCat::Camp) profile.labCampBuffs.push_back(owned);
        if (row.BuffCat == BuffCat::Camp) profile.campUpgradeCount += row.MaxUpgrade;
    }
    return profile;
}

TEST_F(Server, RefusesAnUploadThatNoPlayerCouldHaveMade) {
    using Profile = ServerUserInfo_DB;
    constexpr int kLargest = std::numeric_limits<int>::max();
    const auto top = [](Profile& profile) -> GD_Char_DB& { return profile.charList[0]; };
    const auto young = [](Profile& profile) -> GD_Char_DB& { return profile.charList[3]; };
    const std::pair<const char*, std::function<void(Profile&)>> forgeries[] = {
        {"hero level beyond its cap", [&](Profile& p) { ++top(p).Level; }},
        {"hero level beyond its cap", [&](Profile& p) { ++young(p).Level; }},
        {"hero level beyond its cap", [&](Profile& p) { top(p).Level = 0; }},
        {"enhancement beyond its cap", [&](Profile& p) { top(p).Level = top(p).Enhance = kLargest; }},
        {"enhancement beyond its cap", [&](Profile& p) { ++young(p).Enhance; }},
        {"transcendence beyond its cap", [&](Profile& p) { ++top(p).Transcend; }},
        {"evolution that the tables do not give", [&](Profile& p) { top(p).IsEvolve = false; }},
        {"evolution that the tables do not give", [&](Profile& p) { young(p).Transcend = 1; }},
        {"unknown hero", [&](Profile& p) { young(p).CharId = top(p).CharId; }},
        {"research level beyond its row", [](Profile& p) { ++p.labBattleBuffs[0].BuffLv; }},
        {"research level beyond its row", [](Profile& p) { p.labCampBuffs[0].BuffLv = kLargest; }},
        {"research that the list cannot hold", [](Profile& p) { p.labBattleBuffs.push_back(p.labCampBuffs[0]); }},
        {"research that the list cannot hold", [](Profile& p) { p.labLegendBuffs.push_back({"camp_moat", 1}); }},
        {"research listed twice", [](Profile& p) { p.labCampBuffs.push_back(p.labCampBuffs[0]); }},
        {"camp upgrade count beyond its table", [](Profile& p) { ++p.campUpgradeCount; }},
        {"team that is not a subset of the heroes", [](Profile& p) { p.pvpTeam[5] = "dragon"; }},
        {"team that is not a subset of the heroes", [](Profile& p) { p.pvpTeam[5] = p.pvpTeam[0]; }},
        {"team that is not a subset of the heroes", [](Profile& p) { p.pvpTeam.push_back(MyStrings::Blank); }},
        {"hero listed twice or outside the team", [](Profile& p) { p.pvpTeam[3] = MyStrings::Blank; }},
        {"hero listed twice or outside the team", [](Profile& p) { p.charList.push_back(p.charList[0]); }},
        {"negative number", [](Profile& p) { p.pvpPoint = -1; }},
        {"negative number", [](Profile& p) { p.campUpgradeCount = -1; }},
        {"negative number", [&](Profile& p) { young(p).Enhance = -1; }},
        {"negative number", [](Profile& p) { p.labLegendBuffs[0].BuffLv = -1; }},
        {"unknown channel", [](Profile& p) { p.pvpChannelId = static_cast<PvPChannelId>(99); }},
        {"no battle could be built from it", [](Profile& p) { p = {.platformUserId = "eve"}; }},
    };
    for (const auto& [fault, forge] : forgeries) {
        Profile forged = TopProfile("eve");
        forge(forged);
        const platform::HttpResponse reply = Post(Form("SaveUserInfo", "eve", ToJson(forged)));
        EXPECT_EQ(reply.status, 400) << fault;
        EXPECT_EQ(reply.body, Json({{"error", fault}}).dump());
    }
    EXPECT_THAT(OpponentOf("ben", "3"), testing::StartsWith("rival-"));
    EXPECT_EQ(Post(Form("SaveUserInfo", "eve", ToJson(TopProfile("eve")))).body, "{}");
    EXPECT_EQ(OpponentOf("ben", "3"), "eve");
}

TEST_F(Server, OffersNoStoredProfileThatItWouldRefuse) {
    ServerUserInfo_DB unplayable = GoldProfile("eve"), forged = GoldProfile("mal");
    unplayable.labCampBuffs = {{"camp_moat", 1}};
    forged.charList[0].Level = forged.charList[0].Enhance = std::numeric_limits<int>::max();
    {  // as a server before the check stored them
        server::ServerStore store(Services().files.FullPath("server.db"));
        store.SaveProfile("eve", static_cast<int>(PvPChannelId::Gold), ToJson(unplayable));
        store.SaveProfile("mal", static_cast<int>(PvPChannelId::Gold), ToJson(forged));
    }
    for (int draw = 0; draw < 10; ++draw) EXPECT_THAT(OpponentOf("ben", "3"), testing::StartsWith("rival-"));
    Post(Form("SaveUserInfo", "ada", ToJson(GoldProfile("ada"))));
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(OpponentOf("ben", "3"), "ada");
}

// The device id comes in the data, where nothing checks it, so a player who changes it has still had the gift.
TEST_F(Server, GivesAGiftOnceForEachPlayerAndEachDevice) {
    Services().settings.Set("local_server.support_reward", "Gold 1000");
    using enum ServerErrorCode;
    // A gift, a user id and a device id; no gift is the support reward.
    const std::tuple<const char*, const char*, const char*, ServerErrorCode> claims[] = {
        {"WELCOME", "ada", "A", OK},
        {" welcome", "ada", "A", USED},
        {"WELCOME", "ada", "B", USED},
        {"WELCOME", "ben", "A", USED},
        {"WELCOME", "ben", "B", OK},
        {"FOXFRIEND", "ada", "A", OK},
        {"NOTHING", "cy", "C", UNDEFINED},
        {"", "ada", "A", OK},
        {"", "ada", "C", USED},
        {"", "cy", "A", USED},
        {"", "cy", "C", OK},
        {"WELCOME", "D", "D", OK},
        {"WELCOME", "dee", "D", USED},
    };
    for (const auto& [gift, user, device, code] : claims) {
        EXPECT_EQ(Claim(gift, user, device), code) << gift << " for " << user << " on " << device;
        server.reset();
    }
}

TEST_F(Server, MakesRivalsEvenWhereTheTablesGiveNoEndOfLevels) {
    CommonTable& constants = *CommonTable::instance;
    for (std::vector<int>* cap :
         {&constants.TranscendMaxLvGrade3, &constants.EvolveMaxLvGrade, &constants.CharMaxTranscendGrade}) {
        std::ranges::fill(*cap, std::numeric_limits<int>::max());
    }
    server::RivalMaker maker(1);
    EXPECT_FALSE(maker.Make(PvPChannelId::Gold).charList.empty());
}

/// A connection that sends a request line and then one header line a second, for as long as the server keeps it.
class SlowClient {
public:
    explicit SlowClient(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        isOpen = connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 Send(std::string("POST ") + kBatchPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    }
    ~SlowClient() { close(_socket); }

    /// False once the server has answered or closed the connection.
    bool SendLine(int number) {
        char byte = 0;
        const bool hasEnded = recv(_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
        isOpen = isOpen && !hasEnded && Send("X-Line-" + std::to_string(number) + ": slow\r\n");
        return isOpen;
    }

    bool isOpen = false;

private:
    bool Send(const std::string& text) {
        return send(_socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(text);
    }

    int _socket;
};

TEST_F(Server, AnswersBesideSlowClientsAndDropsThemWhateverTheirPace) {
    using namespace std::chrono;
    constexpr int kSlowClients = 32;
    constexpr auto kLongestTrickle = seconds(9);
    server.emplace(Services(), server::ServerOptions{});
    const std::string url = server->Url();
    const int port = std::stoi(url.substr(url.rfind(':') + 1));

    std::vector<std::unique_ptr<SlowClient>> slowClients;
    for (int i = 0; i < kSlowClients; ++i) {
        slowClients.push_back(std::make_unique<SlowClient>(port));
        ASSERT_TRUE(slowClients.back()->isOpen);
    }
    const auto start = steady_clock::now();
    std::future<std::pair<int, microseconds>> answer;
    std::optional<steady_clock::duration> allDropped;
    for (int line = 0; !allDropped && steady_clock::now() - start < kLongestTrickle; ++line) {
        int open = 0;
        for (const auto& client : slowClients) open += client->SendLine(line);
        if (open == 0) {
            allDropped = steady_clock::now() - start;
            break;
        }
        if (line == 1) {
            answer = std::async(std::launch::async, [&] {
                httplib::Client client(url);
                client.set_read_timeout(10);
                const auto sent = steady_clock::now();
                const HttpForm form = Form("DeleteUser", "ada");
                const auto reply = client.Post(kBatchPath, httplib::Params(form.begin(), form.end()));
                return std::pair(reply ? reply->status : 0, duration_cast<microseconds>(steady_clock::now() - sent));
            });
        }
        std::this_thread::sleep_for(seconds(1));
    }

    ASSERT_TRUE(answer.valid());
    const auto [status, took] = answer.get();
    std::printf("a request beside %d slow connections took %lld µs\n", kSlowClients,
                static_cast<long long>(took.count()));
    EXPECT_EQ(status, 200);
    EXPECT_LT(took.count(), 5'000'000);
    ASSERT_TRUE(allDropped) << "slow connections were still open after " << kLongestTrickle.count() << " s";
    std::printf("the last was dropped within %lld ms\n",
                static_cast<long long>(duration_cast<milliseconds>(*allDropped).count()));
    EXPECT_LT(duration_cast<milliseconds>(*allDropped).count(), 7000);
}

TEST_F(Server, ReadsNoMoreThanAWholeRequestCanHold) {
    server.emplace(Services(), server::ServerOptions{});
    httplib::Client client(server->Url());
    httplib::Headers headers;
    for (int line = 0; line < 150; ++line) headers.emplace("X-Line-" + std::to_string(line), std::string(8000, 'x'));
    const HttpForm form = Form("DeleteUser", "ada");
    const auto reply = client.Post(kBatchPath, headers, httplib::Params(form.begin(), form.end()));
    EXPECT_TRUE(!reply || reply->status == 400);
    EXPECT_EQ(client.Post(kBatchPath, httplib::Params(form.begin(), form.end()))->status, 200);
}

class OwnUpload : public test::GameTest, public testing::WithParamInterface<playtest::PreparedSave> {};

TEST_P(OwnUpload, PassesTheServersCheckAndIsStored) {
    options.save = GetParam();
    Start();
    Play("wait-for Lobby\n wait 2\n tap Lobby/PvP\n wait-for PvPChannels");
    const ServerUserInfo_DB profile = MyServerDB::ConvertPvPUserInfoToDB(MyServerDB::MakeMyFullUserInfo());
    EXPECT_EQ(server::UploadCheck().FaultOf(profile), std::nullopt);
    server::ServerStore store(Services().files.FullPath("server.db"));
    EXPECT_TRUE(store.PickProfile(static_cast<int>(profile.pvpChannelId), "", {}));
}

INSTANTIATE_TEST_SUITE_P(Saves, OwnUpload,
                         testing::Values(playtest::PreparedSave::early, playtest::PreparedSave::mid,
                                         playtest::PreparedSave::late));

using Rivals = test::GameTest;

TEST_F(Rivals, AreSoundAcceptedVariedAndNearTheirChannelsPowerAsTheGameCountsIt) {
    options.save = playtest::PreparedSave::early;
    Start();
    Play("wait-for Lobby");
    server::RivalMaker maker(1);
    const server::UploadCheck check;
    const std::vector<PvPChannelInfo>& channels = PvPChannelTable::instance->pvpChannelList;
    for (const PvPChannelInfo& channel : channels) {
        std::vector<std::string> lastTeam;
        for (int draw = 0; draw < 20; ++draw) {
            const ServerUserInfo_DB record = maker.Make(channel.PvPChannelId);
            EXPECT_EQ(check.FaultOf(record), std::nullopt);
            const auto rival = AcceptOpponent(record);
            ASSERT_TRUE(rival);
            BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(*rival);
            GameMaster::instance->UpdateAllyBuffInfoList();
            const int power = TeamPower(rival->charList, HeroOwner::PvPOpponent);
            EXPECT_GE(power, channel.Power * 0.9);
            EXPECT_LE(power, channel.Power > 0 ? channel.Power * 1.6 : channels[1].Power);
            EXPECT_NE(std::exchange(lastTeam, rival->pvpTeam), rival->pvpTeam);
        }
    }
}

}  // namespace
}  // namespace velmora
