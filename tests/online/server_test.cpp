// The game server of tools/server, over real HTTP.
#include <arpa/inet.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <span>

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "heroes/hero_records.h"
#include "online/my_server_db.h"
#include "online/pvp_rules.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "server/bounded_http_server.h"
#include "server/game_server.h"
#include "server/token_buckets.h"
#include "support/game_test.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora {
namespace {

using platform::HttpForm;

/// Another holder of the store's write lock, which keeps the server's writer waiting until it is let go.
class WriteLock {
public:
    explicit WriteLock(const std::string& path) {
        _isHeld = sqlite3_open(path.c_str(), &_database) == SQLITE_OK &&
                  sqlite3_exec(_database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock() { Release(); }

    bool IsHeld() const { return _isHeld; }

    void Release() {
        if (!_database) return;
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(_database);
        _database = nullptr;
    }

private:
    sqlite3* _database = nullptr;
    bool _isHeld = false;
};

class Server : public test::TablesTest {
protected:
    static std::string StorePath() { return Services().files.FullPath("server.db"); }

    /// Starts the server and holds its store's write lock, so that its writer waits until the lock is let go.
    WriteLock StartWithTheWriterHeld(const server::ServerOptions& options) {
        server.emplace(Services(), options);
        return WriteLock(StorePath());
    }

    static HttpForm Form(const std::string& func, const std::string& user, const std::string& data = {}) {
        const std::string suffix = Services().settings.Text("server.certificate_suffix");
        return {{"func", func},
                {"userId", user},
                {"cert", Certificate(user, suffix)},
                {"data", data},
                {"dataCert", Certificate(data, suffix)}};
    }

    /// A new player's team, which the game files under Bronze.
    static ServerUserInfo_DB NewProfile(const std::string& user) {
        return {.userName = "Åda",
                .platformUserId = user,
                .platform = "Android",
                .country = "EMPTY",
                .pvpChannelId = PvPChannelId::Bronze,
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
    const ServerUserInfo_DB profile = NewProfile(ada);
    EXPECT_EQ(Post(Form("SaveUserInfo", ada, ToJson(profile))).body, "{}");
    server.reset();
    EXPECT_EQ(OpponentOf("ben", "1"), ada);
    EXPECT_NE(OpponentOf("ben", "2"), ada);
    EXPECT_NE(OpponentOf(ada, "1"), ada);
    EXPECT_EQ(Post(Form("DeleteUser", ada)).body, "{}");
    EXPECT_NE(OpponentOf("ben", "1"), ada);
}

// Three heroes as far as the tables take them and one that has not evolved yet, with all the research at its top.
ServerUserInfo_DB TopProfile(const std::string& user) {
    ServerUserInfo_DB profile{
        .platformUserId = user, .platform = "Android", .country = "NZ", .pvpChannelId = PvPChannelId::Gold};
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
    // The evolution and each transcendence ask for an enhancement of their own, which stays.
    const auto enhanceFor = [](const GD_Char_DB& hero, int transcend) {
        const GradeRules rules = RulesOfGrade(CharTable::instance->FindCharInfo(hero.objectId)->Grade);
        const int needed = transcend == 0 ? rules.EvolveEnhance() : rules.TranscendEnhance(transcend - 1);
        EXPECT_GT(needed, 0);
        EXPECT_LT(needed, rules.MaxEnhance());
        return needed;
    };
    const std::pair<const char*, std::function<void(Profile&)>> forgeries[] = {
        {"hero level beyond its cap", [&](Profile& p) { ++top(p).Level; }},
        {"hero level beyond its cap", [&](Profile& p) { ++young(p).Level; }},
        {"hero level beyond its cap", [&](Profile& p) { top(p).Level = 0; }},
        {"enhancement beyond its cap", [&](Profile& p) { top(p).Level = top(p).Enhance = kLargest; }},
        {"enhancement beyond its cap", [&](Profile& p) { ++young(p).Enhance; }},
        {"transcendence beyond its cap", [&](Profile& p) { ++top(p).Transcend; }},
        {"transcendence beyond its enhancement", [&](Profile& p) { top(p).Enhance = 0; }},
        {"transcendence beyond its enhancement", [&](Profile& p) { top(p).Enhance = enhanceFor(top(p), 3) - 1; }},
        {"transcendence beyond its enhancement",
         [&](Profile& p) { top(p).Transcend = 1, top(p).Level = 1, top(p).Enhance = enhanceFor(top(p), 1) - 1; }},
        {"evolution beyond its enhancement",
         [&](Profile& p) { top(p).Transcend = 0, top(p).Level = 1, top(p).Enhance = enhanceFor(top(p), 0) - 1; }},
        {"evolution that the tables do not give", [&](Profile& p) { top(p).IsEvolve = false; }},
        {"evolution that the tables do not give", [&](Profile& p) { young(p).Transcend = 1; }},
        {"unknown hero", [&](Profile& p) { young(p).CharId = top(p).CharId; }},
        {"research level beyond its row", [](Profile& p) { ++p.labBattleBuffs[0].BuffLv; }},
        {"research level beyond its row", [](Profile& p) { p.labCampBuffs[0].BuffLv = kLargest; }},
        {"research that the list cannot hold", [](Profile& p) { p.labBattleBuffs.push_back(p.labCampBuffs[0]); }},
        {"research that the list cannot hold", [](Profile& p) { p.labLegendBuffs.push_back({"camp_moat", 1}); }},
        {"research listed twice", [](Profile& p) { p.labCampBuffs.push_back(p.labCampBuffs[0]); }},
        {"camp upgrade count beyond its research", [](Profile& p) { ++p.campUpgradeCount; }},
        {"camp upgrade count beyond its research", [](Profile& p) { --p.labCampBuffs[0].BuffLv; }},
        {"camp upgrade count beyond its research", [](Profile& p) { p.labCampBuffs.clear(); }},
        {"name beyond its length", [](Profile& p) { p.userName = std::string(65, 'n'); }},
        {"unknown country", [](Profile& p) { p.country = "AAAAAAAAA"; }},
        {"unknown country", [](Profile& p) { p.country = "us"; }},
        {"unknown country", [](Profile& p) { p.country = ""; }},
        {"unknown platform", [](Profile& p) { p.platform = "Windows"; }},
        {"unknown channel", [](Profile& p) { p.pvpChannelId = PvPChannelId::None; }},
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
        {"no battle could be built from it",
         [](Profile& p) {
             p = {.platformUserId = "eve",
                  .platform = "Android",
                  .country = "EMPTY",
                  .pvpChannelId = PvPChannelId::Bronze};
         }},
    };
    for (const auto& [fault, forge] : forgeries) {
        Profile forged = TopProfile("eve");
        forge(forged);
        const platform::HttpResponse reply = Post(Form("SaveUserInfo", "eve", ToJson(forged)));
        EXPECT_EQ(reply.status, 400) << fault;
        EXPECT_EQ(reply.body, Json({{"error", fault}}).dump());
    }
    EXPECT_EQ(Post(Form("SaveUserInfo", "eve", ToJson(TopProfile("eve")))).body, "{}");
}

TEST_F(Server, OffersNoStoredProfileThatItWouldRefuse) {
    ServerUserInfo_DB unplayable = NewProfile("eve"), forged = NewProfile("mal");
    unplayable.labCampBuffs = {{"camp_moat", 1}};
    forged.charList[0].Level = forged.charList[0].Enhance = std::numeric_limits<int>::max();
    {  // as a server before the check stored them
        server::ServerStore store(Services().files.FullPath("server.db"));
        store.SaveProfile("eve", static_cast<int>(PvPChannelId::Bronze), ToJson(unplayable));
        store.SaveProfile("mal", static_cast<int>(PvPChannelId::Bronze), ToJson(forged));
    }
    for (int draw = 0; draw < 10; ++draw) EXPECT_THAT(OpponentOf("ben", "1"), testing::StartsWith("rival-"));
    Post(Form("SaveUserInfo", "ada", ToJson(NewProfile("ada"))));
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(OpponentOf("ben", "1"), "ada");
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

// A beginner rival's levels are drawn from the first three, which such tables do not have.
TEST_F(Server, MakesRivalsWhereTheTablesCapEveryLevelAtOne) {
    CommonTable& constants = *CommonTable::instance;
    for (std::vector<int>* cap : {&constants.MaxLvGrade, &constants.EvolveMaxLvGrade, &constants.TranscendMaxLvGrade1,
                                  &constants.TranscendMaxLvGrade2, &constants.TranscendMaxLvGrade3}) {
        std::ranges::fill(*cap, 1);
    }
    server::RivalMaker maker(1);
    for (int draw = 0; draw < 10; ++draw) EXPECT_FALSE(maker.Make(PvPChannelId::Bronze).charList.empty());
}

/// A connection that sends the start of a request and then, a second at a time, one more header line or one more
/// byte of its body, for as long as the server keeps it. A silent one sends nothing at all, unless it is told to.
class SlowClient {
public:
    enum Pace { silent, headerLines, bodyBytes };

    /// From a loopback address of its own, if one is given.
    SlowClient(int port, Pace pace, const char* source = "127.0.0.1")
        : _socket(::socket(AF_INET, SOCK_STREAM, 0)), _pace(pace) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        std::string start = std::string("POST ") + kBatchPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (pace == bodyBytes) start += "Content-Length: 1000\r\n\r\n";
        isOpen = bind(_socket, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                 connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                 (pace == silent || Send(start));
    }
    ~SlowClient() { close(_socket); }

    bool Send(const std::string& text) {
        return send(_socket, text.data(), text.size(), MSG_NOSIGNAL | MSG_DONTWAIT) == std::ssize(text);
    }

    /// Whatever the server answers, up to its closing, or nothing if it says nothing for a few seconds.
    std::string Reply() {
        const timeval wait{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string reply;
        char part[4096];
        for (ssize_t size = 0; (size = recv(_socket, part, sizeof part, 0)) > 0;) reply.append(part, size);
        return reply;
    }

    /// Whether what the server sends, within a few seconds, comes to hold the text.
    bool Hears(std::string_view text) {
        const timeval wait{.tv_sec = 5};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string heard;
        char part[512];
        for (ssize_t size = 0; heard.find(text) == std::string::npos;) {
            if ((size = recv(_socket, part, sizeof part, 0)) <= 0) return false;
            heard.append(part, size);
        }
        return true;
    }

    /// False once the server has answered or closed the connection.
    bool SendMore(int number) {
        char byte = 0;
        const bool hasEnded = recv(_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0 || errno != EAGAIN;
        const std::string more = _pace == headerLines ? "X-Line-" + std::to_string(number) + ": slow\r\n"
                                 : _pace == bodyBytes ? "x"
                                                      : "";
        isOpen = isOpen && !hasEnded && Send(more);
        return isOpen;
    }

    bool isOpen = false;

private:
    int _socket;
    Pace _pace;
};

std::vector<std::unique_ptr<SlowClient>> OpenSlowClients(int port, int count, SlowClient::Pace pace,
                                                         const char* source = "127.0.0.1") {
    std::vector<std::unique_ptr<SlowClient>> clients;
    for (int i = 0; i < count; ++i) clients.push_back(std::make_unique<SlowClient>(port, pace, source));
    return clients;
}

std::ptrdiff_t StillOpen(std::span<const std::unique_ptr<SlowClient>> clients) {
    return std::ranges::count_if(clients, [](const auto& client) { return client->SendMore(0); });
}

/// Waits a few seconds at most for the server to have closed all but `count` of the clients.
std::ptrdiff_t StillOpenOnceAtMost(std::span<const std::unique_ptr<SlowClient>> clients, std::ptrdiff_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (StillOpen(clients) > count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return StillOpen(clients);
}

/// A server that answers a POST to / with its body, and counts the requests that it was handed.
struct EchoServer {
    explicit EchoServer(const server::HttpLimits& limits)
        : http(limits, "/",
               [this](server::HttpRequest request, const server::HttpResponder& respond) {
                   ++handled;
                   respond({200, request.body});
               }),
          port(*http.Start("127.0.0.1", 0)) {}

    std::atomic<int> handled = 0;
    server::BoundedHttpServer http;
    const int port;
};

/// A head of that many bytes in all, in as many lines as it takes of at most `line` bytes each.
std::string HeadOf(std::size_t bytes, std::size_t line, std::size_t bodyBytes) {
    std::string head = Format("POST / HTTP/1.1\r\nContent-Length: {0}\r\n", bodyBytes);
    for (int number = 0; head.size() + 2 < bytes; ++number) {
        const std::string name = Format("X-{0:x4}: ", number);
        // The last line takes what is left, so that the head has its size to the byte.
        const std::size_t left = bytes - 2 - head.size(), size = left < 2 * line ? left : line;
        head += name + std::string(size - name.size() - 2, 'y') + "\r\n";
    }
    return head + "\r\n";
}

int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// The status of a real request and how long it took, from a thread of its own.
std::future<std::pair<int, std::chrono::microseconds>> AskLater(const std::string& url, const HttpForm& form) {
    return std::async(std::launch::async, [url, form] {
        using namespace std::chrono;
        httplib::Client client(url);
        client.set_read_timeout(10);
        const auto sent = steady_clock::now();
        const auto reply = client.Post(kBatchPath, httplib::Params(form.begin(), form.end()));
        return std::pair(reply ? reply->status : 0, duration_cast<microseconds>(steady_clock::now() - sent));
    });
}

// More connections that trickle, a header line or a body byte at a time, than a server of workers would have had.
TEST_F(Server, AnswersBesideSlowClientsAndDropsThemWhateverTheirPace) {
    using namespace std::chrono;
    constexpr int kEachPace = 100;
    constexpr auto kLongestTrickle = seconds(9);
    server.emplace(Services(), server::ServerOptions{});
    const std::string url = server->Url();

    auto slowClients = OpenSlowClients(PortOf(url), kEachPace, SlowClient::headerLines);
    for (auto& client : OpenSlowClients(PortOf(url), kEachPace, SlowClient::bodyBytes)) {
        slowClients.push_back(std::move(client));
    }
    for (const auto& client : slowClients) ASSERT_TRUE(client->isOpen);
    const auto start = steady_clock::now();
    std::future<std::pair<int, microseconds>> answer;
    std::optional<steady_clock::duration> allDropped;
    for (int line = 0; !allDropped && steady_clock::now() - start < kLongestTrickle; ++line) {
        int open = 0;
        for (const auto& client : slowClients) open += client->SendMore(line);
        if (open == 0) {
            allDropped = steady_clock::now() - start;
            break;
        }
        if (line == 1) answer = AskLater(url, Form("DeleteUser", "ada"));
        std::this_thread::sleep_for(seconds(1));
    }

    ASSERT_TRUE(answer.valid());
    const auto [status, took] = answer.get();
    std::printf("a request beside %d slow connections took %lld µs\n", 2 * kEachPace,
                static_cast<long long>(took.count()));
    EXPECT_EQ(status, 200);
    EXPECT_LT(took.count(), 5'000'000);
    ASSERT_TRUE(allDropped) << "slow connections were still open after " << kLongestTrickle.count() << " s";
    std::printf("the last was dropped within %lld ms\n",
                static_cast<long long>(duration_cast<milliseconds>(*allDropped).count()));
    EXPECT_LT(duration_cast<milliseconds>(*allDropped).count(), 7000);
}

// Idle connections that are still open when the real request has its answer have not held it up.
TEST_F(Server, AnswersAtOnceBesideABurstOfIdleConnections) {
    constexpr int kIdle = 300;
    server.emplace(Services(), server::ServerOptions{});
    const auto idle = OpenSlowClients(PortOf(server->Url()), kIdle, SlowClient::silent);
    EXPECT_EQ(AskLater(server->Url(), Form("DeleteUser", "ada")).get().first, 200);
    EXPECT_EQ(std::ranges::count_if(idle, [](const auto& client) { return client->SendMore(0); }), kIdle);
}

// Beyond the cap a new connection takes the place of the oldest that is still arriving, so a burst cannot keep a
// real request out, and the newest idle ones cannot keep each other out either.
TEST(BoundedHttpServer, DropsTheOldestArrivalForANewConnectionBeyondItsCap) {
    constexpr std::size_t kCap = 20;
    server::BoundedHttpServer http(
        {.connections = kCap}, "/",
        [](server::HttpRequest request, const server::HttpResponder& respond) { respond({200, request.body}); });
    const std::string url = "http://127.0.0.1:" + std::to_string(*http.Start("127.0.0.1", 0));
    const auto older = OpenSlowClients(PortOf(url), kCap, SlowClient::silent);
    const auto newer = OpenSlowClients(PortOf(url), kCap / 2, SlowClient::silent);
    httplib::Client client(url);
    const auto reply = client.Post("/", "{}", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{}");
    const auto stillOpen = [](const auto& clients) {
        return std::ranges::count_if(clients, [](const auto& client) { return client->SendMore(0); });
    };
    EXPECT_EQ(stillOpen(newer), std::ssize(newer));
    EXPECT_EQ(stillOpen(older), kCap - kCap / 2 - 1);
}

// Long header lines make a head of any size; past its bound nothing of the request is served.
TEST_F(Server, ServesNoHeadBeyondItsBound) {
    // The server may close while the client still writes the head.
    const auto pipeHandler = std::signal(SIGPIPE, SIG_IGN);
    server.emplace(Services(), server::ServerOptions{});
    const HttpForm form = Form("DeleteUser", "ada");
    const auto post = [&](std::size_t headBytes) {
        httplib::Client client(server->Url());
        httplib::Headers headers;
        for (std::size_t line = 0; line * 1600 < headBytes; ++line) {
            headers.emplace(Format("X-{0:x8}", line), std::string(1584, 'y'));
        }
        return client.Post(kBatchPath, headers, httplib::Params(form.begin(), form.end()));
    };
    EXPECT_EQ(post(60 * 1024)->status, 200);
    const auto reply = post(100 * 1024);
    EXPECT_TRUE(!reply || reply->status == 400);
    EXPECT_EQ(post(0)->status, 200);
    std::signal(SIGPIPE, pipeHandler);
}

// The bound holds to the byte, whether the head comes at once or in parts, and beyond a few dozen fields, each of
// which the parser keeps, no head is served however small.
TEST(BoundedHttpServer, BoundsAHeadToTheByteAndToAFewDozenFields) {
    const EchoServer echo({});
    const std::size_t largest = server::HttpLimits{}.largestHead, fields = server::HttpLimits{}.headFields;
    const std::string served = "HTTP/1.1 200 OK", refused = R"({"error":"oversized head"})";
    // The head's bytes, its longest lines, and how many of its bytes come before the rest.
    const std::tuple<std::size_t, std::size_t, std::size_t, const std::string&> heads[] = {
        {largest, 1600, 0, served},
        {largest, 1600, 600, served},
        {largest, 1600, largest - 1, served},
        {largest + 1, 1600, 0, refused},
        {largest + 1, 1600, 600, refused},
        {largest + 1, 1600, largest, refused},
        {HeadOf(1, 20, 0).size() + (fields - 1) * 20, 20, 0, served},
        {HeadOf(1, 20, 0).size() + fields * 20, 20, 0, refused},
        {largest, 12, 0, refused},
    };
    for (const auto& [bytes, line, first, expected] : heads) {
        const std::string head = HeadOf(bytes, line, 2);
        ASSERT_EQ(head.size(), bytes);
        SlowClient client(echo.port, SlowClient::silent);
        ASSERT_TRUE(client.Send(head.substr(0, first)));
        if (first > 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        client.Send(head.substr(first) + "{}");
        const std::string reply = client.Reply();
        EXPECT_TRUE(reply.starts_with(expected) || reply.ends_with(expected))
            << bytes << " bytes in lines of " << line << ", " << first << " first: " << reply.substr(0, 100);
    }
}

// A chunk's line is the body's, however long its extensions, and they count towards the body's bound.
TEST(BoundedHttpServer, RefusesLongChunkExtensionsAsTheBodys) {
    const EchoServer echo({});
    const std::string start = "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string refused = R"({"error":"oversized or broken body"})";
    const std::pair<std::string, std::string> bodies[] = {
        {"2;a=b\r\n{}\r\n0\r\n\r\n", "{}"},
        {"2;a=" + std::string(70'000, 'b') + "\r\n{}\r\n0\r\n\r\n", refused},
        {"7530;a=" + std::string(40'000, 'b') + "\r\n" + std::string(30'000, 'c') + "\r\n0\r\n\r\n", refused},
    };
    for (const auto& [body, expected] : bodies) {
        SlowClient client(echo.port, SlowClient::silent);
        client.Send(start + body);
        EXPECT_TRUE(client.Reply().ends_with(expected)) << body.size();
    }
}

// Requests that hold much while they arrive, from one address, end each other's before the budget runs out, and
// leave room for a request from elsewhere.
TEST(BoundedHttpServer, KeepsWhatArrivingRequestsHoldWithinItsBudget) {
    constexpr std::size_t kBudget = 2 << 20;
    const EchoServer echo({.arrivingMemory = kBudget});
    const std::string held = HeadOf(60'000, 1600, 60'000);
    std::vector<std::unique_ptr<SlowClient>> heavy;
    for (int i = 0; i < 80; ++i) {
        heavy.push_back(std::make_unique<SlowClient>(echo.port, SlowClient::silent, "127.0.0.2"));
        heavy.back()->Send(held);
    }
    SlowClient real(echo.port, SlowClient::silent, "127.0.0.3");
    real.Send(HeadOf(600, 100, 2));
    // Each holds its fields, about 60 KB: its body has yet to come.
    const std::ptrdiff_t open = StillOpenOnceAtMost(heavy, kBudget / 60'000);
    EXPECT_LE(open, kBudget / 60'000);
    EXPECT_GE(open, 4);
    real.Send("{}");
    EXPECT_TRUE(real.Reply().ends_with("{}"));
}

// A body's declared length holds nothing until it comes, so requests that declare much and send little crowd out none;
// what they hold counts as it grows.
TEST(BoundedHttpServer, CountsWhatABodyHoldsNotWhatItDeclares) {
    constexpr std::size_t kBudget = 1 << 20;
    constexpr int kDeclaring = 100;
    const EchoServer echo({.arrivingMemory = kBudget});
    std::vector<std::unique_ptr<SlowClient>> declaring;
    for (int i = 0; i < kDeclaring; ++i) {
        declaring.push_back(
            std::make_unique<SlowClient>(echo.port, SlowClient::silent, Format("127.0.2.{0}", 1 + i).c_str()));
        declaring.back()->Send("POST / HTTP/1.1\r\nContent-Length: 65536\r\n\r\nx");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(StillOpen(declaring), kDeclaring);
    for (const auto& client : std::span(declaring).first(kDeclaring / 2)) client->Send(std::string(30'000, 'x'));
    EXPECT_LE(StillOpenOnceAtMost(declaring, kDeclaring - 10), kDeclaring - 10);
}

// At the cap, the connections of many addresses that would take far longer than they may to send their bodies go,
// and a request that is nearly whole stays, though it is the oldest, whichever thread each is on.
TEST(BoundedHttpServer, KeepsARequestThatIsNearlyWholeBesideManyAddressesFarFromIt) {
    constexpr int kCap = 40, kFar = 60;
    const EchoServer echo({.connections = kCap, .networkThreads = 3});
    SlowClient nearlyWhole(echo.port, SlowClient::silent, "127.0.3.250");
    nearlyWhole.Send(HeadOf(200, 100, 7) + "{\"a\":");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::unique_ptr<SlowClient>> far;
    for (int i = 0; i < kFar; ++i) {
        far.push_back(
            std::make_unique<SlowClient>(echo.port, SlowClient::silent, Format("127.0.3.{0}", 1 + i).c_str()));
        far.back()->Send("POST / HTTP/1.1\r\nContent-Length: 65536\r\n\r\nx");
    }
    EXPECT_EQ(StillOpenOnceAtMost(far, kCap - 1), kCap - 1);
    nearlyWhole.Send("1}");
    EXPECT_TRUE(nearlyWhole.Reply().ends_with(R"({"a":1})"));
}

/// Holds up the server's threads that run the connections, as a busy host can, while the one that takes them goes on;
/// until it goes. Each waits in the handler of a signal sent to it alone, so nothing of the server changes for it.
class HeldNetworkThreads {
public:
    HeldNetworkThreads() {
        isReleased = false;
        struct sigaction hold{};
        hold.sa_handler = &Hold;
        sigemptyset(&hold.sa_mask);
        sigaction(SIGUSR1, &hold, &_previous);
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::ifstream(task.path() / "comm") >> name;
            if (!name.starts_with("network-")) continue;
            syscall(SYS_tgkill, getpid(), std::stoi(task.path().filename()), SIGUSR1);
            ++_count;
        }
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             held < _count && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    HeldNetworkThreads(const HeldNetworkThreads&) = delete;
    HeldNetworkThreads& operator=(const HeldNetworkThreads&) = delete;
    ~HeldNetworkThreads() {
        isReleased = true;
        while (held > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        sigaction(SIGUSR1, &_previous, nullptr);
    }

    int Held() const { return held; }

private:
    /// Ten seconds at most, so that no failure can keep a thread for good.
    static void Hold(int) {
        const int error = errno;
        ++held;
        const timespec step{.tv_nsec = 1'000'000};
        for (int turn = 0; !isReleased && turn < 10'000; ++turn) nanosleep(&step, nullptr);
        --held;
        errno = error;
    }

    static inline std::atomic<int> held = 0;
    static inline std::atomic<bool> isReleased = false;
    struct sigaction _previous{};
    int _count = 0;
};

// While the threads that run the connections lag behind the one that takes them, as on a busy host, those that no
// thread has read yet are weighed at the cap too: the cap holds, and a request that is nearly whole stays.
TEST(BoundedHttpServer, HoldsItsCapAndANearlyWholeRequestWhileItsThreadsLagBehindTheTaking) {
    constexpr int kCap = 40, kFar = 60;
    const EchoServer echo({.connections = kCap, .networkThreads = 3});
    SlowClient nearlyWhole(echo.port, SlowClient::silent, "127.0.4.250");
    // It is asked for its body once a thread has read its head and counted what it owes.
    nearlyWhole.Send("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\n\r\n");
    ASSERT_TRUE(nearlyWhole.Hears("100 Continue"));
    nearlyWhole.Send("{\"a\":");
    std::vector<std::unique_ptr<SlowClient>> far;
    {
        const HeldNetworkThreads held;
        ASSERT_EQ(held.Held(), 3);
        for (int i = 0; i < kFar; ++i) {
            far.push_back(
                std::make_unique<SlowClient>(echo.port, SlowClient::silent, Format("127.0.4.{0}", 1 + i).c_str()));
            far.back()->Send("POST / HTTP/1.1\r\nContent-Length: 65536\r\n\r\nx");
        }
        EXPECT_EQ(StillOpenOnceAtMost(far, kCap - 1), kCap - 1) << "while no thread has read them";
    }
    EXPECT_EQ(StillOpenOnceAtMost(far, kCap - 1), kCap - 1);
    nearlyWhole.Send("1}");
    EXPECT_TRUE(nearlyWhole.Reply().ends_with(R"({"a":1})"));
}

// A flood that keeps every connection on course to finish in time, each a request that lacks only its last byte, gives
// way to a newcomer while its sources hold more than their share of the cap. When as many sources as the cap each hold
// one, the newcomer is told that the server is busy.
TEST(BoundedHttpServer, GivesANewcomerRoomBesideAFloodOfRequestsOnCourse) {
    constexpr int kCap = 40;
    const struct {
        int addresses;
        bool isAnswered;
    } cases[] = {{1, true}, {kCap / 2, true}, {kCap, false}};
    for (const auto& [addresses, isAnswered] : cases) {
        const EchoServer echo({.connections = kCap, .networkThreads = 3});
        std::vector<std::unique_ptr<SlowClient>> flood;
        for (int i = 0; i < kCap; ++i) {
            const std::string source = Format("127.0.5.{0}", 1 + i % addresses);
            flood.push_back(std::make_unique<SlowClient>(echo.port, SlowClient::silent, source.c_str()));
            // Once it is asked for its body, the server has weighed its head.
            flood.back()->Send("POST / HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\n\r\n");
            ASSERT_TRUE(flood.back()->Hears("100 Continue"));
            flood.back()->Send("{\"a\":1");
        }
        SlowClient newcomer(echo.port, SlowClient::silent, "127.0.5.250");
        newcomer.Send(HeadOf(200, 100, 7) + "{\"a\":1}");
        const std::string reply = newcomer.Reply();
        EXPECT_TRUE(reply.ends_with(isAnswered ? R"({"a":1})" : R"({"error":"server busy"})")) << addresses << reply;
        // The one let go for it is closed by its own thread, which may come to it after the newcomer's answer.
        EXPECT_EQ(isAnswered ? StillOpenOnceAtMost(flood, kCap - 1) : StillOpen(flood), isAnswered ? kCap - 1 : kCap)
            << addresses;
    }
}

// A request let go for a newcomer just as its last bytes come is closed, and not handled, since its answer would be
// lost after its work was done. One that is handled is answered. The one thread takes the newcomer before it reads the
// last bytes, which came after it.
TEST(BoundedHttpServer, HandlesNoRequestThatWasLetGoAsItsLastBytesCame) {
    EchoServer echo({.connections = 1, .networkThreads = 1});
    SlowClient late(echo.port, SlowClient::silent, "127.0.6.1");
    late.Send("POST / HTTP/1.1\r\nContent-Length: 300\r\n\r\n" + std::string(100, 'x'));
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));  // so slow that it would finish past its deadline
    std::optional<SlowClient> newcomer;
    {
        const HeldNetworkThreads held;
        ASSERT_EQ(held.Held(), 1);
        newcomer.emplace(echo.port, SlowClient::silent, "127.0.6.2");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        late.Send(std::string(200, 'x'));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool isAnswered = late.Reply().ends_with(std::string(300, 'x'));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // for a handler that was handed it
    EXPECT_EQ(echo.handled, isAnswered ? 1 : 0);
}

// Requests on several threads at once are each answered with their own.
TEST(BoundedHttpServer, AnswersEachRequestOnSeveralThreads) {
    constexpr int kClients = 8, kEach = 25;
    const EchoServer echo({.networkThreads = 4});
    std::vector<std::future<int>> clients;
    for (int client = 0; client < kClients; ++client) {
        clients.push_back(std::async(std::launch::async, [&echo, client] {
            httplib::Client http("127.0.0.1", echo.port);
            int answered = 0;
            for (int request = 0; request < kEach; ++request) {
                const std::string body = Format("{{\"client\":{0},\"request\":{1}}}", client, request);
                const auto reply = http.Post("/", body, "application/json");
                answered += reply && reply->status == 200 && reply->body == body;
            }
            return answered;
        }));
    }
    for (auto& client : clients) EXPECT_EQ(client.get(), kEach);
}

// One address that floods the server with idle connections ends its own, not those of players who share another
// address, nor the request of one of them that comes slowly.
TEST(BoundedHttpServer, AFloodFromOneAddressEndsOnlyItsOwnConnections) {
    constexpr int kCap = 60, kShared = 20;
    const EchoServer echo({.connections = kCap});
    const auto shared = OpenSlowClients(echo.port, kShared, SlowClient::silent, "127.0.0.2");
    SlowClient slow(echo.port, SlowClient::silent, "127.0.0.2");
    slow.Send(HeadOf(200, 100, 7) + "{\"a\":");
    const auto flood = OpenSlowClients(echo.port, 10 * kCap, SlowClient::silent, "127.0.0.3");
    EXPECT_EQ(StillOpenOnceAtMost(flood, kCap - kShared - 1), kCap - kShared - 1);
    slow.Send("1}");
    EXPECT_TRUE(slow.Reply().ends_with(R"({"a":1})"));
    EXPECT_EQ(StillOpen(shared), kShared);
}

// However many connections one address opens, only its newest few hundred wait for their requests.
TEST(BoundedHttpServer, BoundsTheArrivalsOfEachAddress) {
    constexpr int kEach = 8;
    const EchoServer echo({.arrivingFromOneAddress = kEach});
    const auto many = OpenSlowClients(echo.port, 3 * kEach, SlowClient::silent, "127.0.0.2");
    const auto few = OpenSlowClients(echo.port, kEach, SlowClient::silent, "127.0.0.3");
    EXPECT_EQ(StillOpenOnceAtMost(many, kEach), kEach);
    EXPECT_EQ(StillOpen(std::span(many).last(kEach)), kEach);
    EXPECT_EQ(StillOpen(few), kEach);
}

// One range would cut the record short, and many open ones would copy it as often as they are named.
TEST_F(Server, AnswersTheWholeRecordToARequestForRanges) {
    server.emplace(Services(), server::ServerOptions{});
    std::string many = "bytes=0-";
    for (int range = 1; range < 2700; ++range) many += ",0-";
    HttpForm form = Form("GetPvPOpponentUserInfo", "ben");
    form.emplace_back("pvpChannelId", "1");
    httplib::Client client(server->Url());
    for (const std::string& ranges : {std::string("bytes=0-0"), many}) {
        const auto reply = client.Post(kBatchPath, {{"Range", ranges}}, httplib::Params(form.begin(), form.end()));
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_TRUE(TryFromJson<ServerUserInfo_DB>(reply->body))
            << reply->body.size() << " bytes for " << ranges.size();
    }
}

// However many profiles a channel holds, an offer looks at a few of them; a store from before keeps its profiles.
TEST_F(Server, PicksAnOfferFromAFewRowsOfTheChannel) {
    const std::string path = Services().files.FullPath("server.db");
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &old), SQLITE_OK);
        const std::string rows =
            "CREATE TABLE profiles(user_id TEXT PRIMARY KEY, channel INTEGER NOT NULL, json TEXT "
            "NOT NULL); INSERT INTO profiles VALUES('ada', 1, '" +
            ToJson(NewProfile("ada")) + "');";
        EXPECT_EQ(sqlite3_exec(old, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(old);
    }
    server::ServerStore store(path);
    EXPECT_EQ(store.PickProfile(1, "ben", {}), ToJson(NewProfile("ada")));
    for (int row = 0; row < 500; ++row) store.SaveProfile(Format("unsound-{0}", row), 1, "{}");
    int lookedAt = 0;
    store.PickProfile(1, "ben", [&](const std::string& json) { return ++lookedAt, json.size() > 2; });
    EXPECT_LE(lookedAt, 32);
}

/// A request from one of the loopback addresses, as the server takes it: the status and the body of its answer.
std::pair<int, std::string> PostFrom(const std::string& source, const std::string& url, const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + UrlEscape(name) + "=" + UrlEscape(value);
    const int connection = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in from{.sin_family = AF_INET}, to{.sin_family = AF_INET, .sin_port = htons(PortOf(url))};
    inet_pton(AF_INET, source.c_str(), &from.sin_addr);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval patience{.tv_sec = 10};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string request = Format(
        "POST {0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {1}\r\n\r\n{2}",
        kBatchPath, body.size(), body);
    std::string reply;
    if (bind(connection, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
        connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request)) {
        char buffer[4096];
        for (ssize_t got = 0; (got = recv(connection, buffer, sizeof buffer, 0)) > 0;) reply.append(buffer, got);
    }
    close(connection);
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (!reply.starts_with("HTTP/1.1 ") || bodyStart == std::string::npos) return {0, reply};
    return {std::stoi(reply.substr(9, 3)), reply.substr(bodyStart + 4)};
}

// The requests that wait for the handler are shared by their sources: another's takes the place of the flood's newest.
TEST(BoundedHttpServer, AFloodFromOneSourceMeetsBusyBeforeAnotherSourcesRequestWaitingForTheHandler) {
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> handling = 0;
    server::BoundedHttpServer http({.handlerThreads = 1, .waitingForHandler = 2}, kBatchPath,
                                   [&](const server::HttpRequest&, const server::HttpResponder& respond) {
                                       ++handling;
                                       released.wait();
                                       respond({200, "{}"});
                                   });
    const std::string url = "http://127.0.0.1:" + std::to_string(*http.Start("127.0.0.1", 0));
    using Reply = std::pair<int, std::string>;
    const auto post = [&url](const std::string& source) {
        return std::async(std::launch::async, [url, source] { return PostFrom(source, url, {{"func", "Any"}}); })
            .share();
    };
    const Reply ok{200, "{}"}, busy{400, R"({"error":"server busy"})"};
    std::vector<std::shared_future<Reply>> flood;
    const auto busyCount = [&flood, &busy](std::size_t atLeast) {
        for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            std::size_t refused = 0;
            for (const auto& reply : flood) {
                refused += reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready && reply.get() == busy;
            }
            if (refused >= atLeast) return refused;
        }
        return std::size_t{0};
    };
    flood.push_back(post("127.0.0.1"));
    while (handling < 1) std::this_thread::yield();
    for (int more = 0; more < 5; ++more) flood.push_back(post("127.0.0.1"));
    EXPECT_EQ(busyCount(3), 3U);  // two wait, three find no place
    auto other = post("127.0.0.2");
    EXPECT_EQ(busyCount(4), 4U);  // the other source's request took the place of the flood's newest
    release.set_value();
    EXPECT_EQ(other.get(), ok);
    EXPECT_EQ(std::ranges::count_if(flood, [&ok](const auto& reply) { return reply.get() == ok; }), 2);
}

// Writes wait for their commit, which another holder of the store's lock keeps back here: offers are answered all the
// while, writes beyond their own queue are refused as busy without refusing offers, and a write is answered with
// success only once it is on the disk.
TEST_F(Server, AnswersOffersWhileWritesWaitForTheirCommit) {
    WriteLock other = StartWithTheWriterHeld({.service{.waitingWrites = 2}});
    ASSERT_TRUE(other.IsHeld());
    const std::string url = server->Url(), path = StorePath();

    std::vector<std::future<std::pair<int, std::string>>> uploads;
    for (int upload = 0; upload < 5; ++upload) {
        const std::string user = Format("player-{0}", upload);
        uploads.push_back(
            std::async(std::launch::async, [url, form = Form("SaveUserInfo", user, ToJson(NewProfile(user)))] {
                return PostFrom("127.0.0.1", url, form);
            }));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // so that the first is in the writer's hands
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // so that the refused have had their answers
    HttpForm ask = Form("GetPvPOpponentUserInfo", "ben");
    ask.emplace_back("pvpChannelId", "1");
    const auto [offerStatus, offer] = PostFrom("127.0.0.2", url, ask);
    const auto isWaiting = [](auto& upload) {
        return upload.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    };
    const auto waiting = std::ranges::count_if(uploads, isWaiting);
    other.Release();

    EXPECT_EQ(offerStatus, 200);
    EXPECT_TRUE(TryFromJson<ServerUserInfo_DB>(offer)) << offer;
    server::ServerStore store(path, server::ServerStore::Access::read);
    int acknowledged = 0, busy = 0;
    for (int upload = 0; upload < 5; ++upload) {
        const auto reply = uploads[upload].get();
        const bool isStored = store.HasProfile(Format("player-{0}", upload));
        if (reply.first == 200) {
            ++acknowledged;
            EXPECT_EQ(reply.second, "{}");
            EXPECT_TRUE(isStored);
        } else {
            ++busy;
            EXPECT_EQ(reply, std::pair(400, std::string(R"({"error":"server busy"})")));
            EXPECT_FALSE(isStored);
        }
    }
    EXPECT_EQ(waiting, acknowledged) << "an upload was answered before its commit";
    // The one in the writer's hands and the two in its queue, unless the first few came together.
    EXPECT_GE(acknowledged, 3);
    EXPECT_GE(busy, 1);
}

// While the writer is held, one address's writes fill their queue and meet busy beyond it; another address's write
// then takes the place of the first one's newest, and is stored once the writer goes on.
TEST_F(Server, GivesAnotherAddressAPlaceInAQueueThatOneAddressFills) {
    using namespace std::chrono_literals;
    WriteLock other = StartWithTheWriterHeld({.service{.waitingWrites = 4}});
    ASSERT_TRUE(other.IsHeld());
    const std::string url = server->Url(), path = StorePath();

    std::vector<std::future<std::pair<int, std::string>>> flood;
    for (int write = 0; write < 8; ++write) {
        flood.push_back(std::async(
            std::launch::async, [url, form = Form("DeleteUser", "dee")] { return PostFrom("127.0.0.3", url, form); }));
        std::this_thread::sleep_for(30ms);
    }
    const auto answered = [&flood] {
        return std::ranges::count_if(flood,
                                     [](auto& write) { return write.wait_for(0s) == std::future_status::ready; });
    };
    std::this_thread::sleep_for(200ms);
    const auto answeredBefore = answered();
    auto upload = std::async(std::launch::async, [url, form = Form("SaveUserInfo", "ben", ToJson(NewProfile("ben")))] {
        return PostFrom("127.0.0.4", url, form);
    });
    // Well within the writer's patience for the lock.
    for (const auto end = std::chrono::steady_clock::now() + 1s;
         answered() == answeredBefore && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(10ms);
    }
    const auto answeredAfter = answered();
    other.Release();

    const std::pair<int, std::string> ok{200, "{}"}, busy{400, R"({"error":"server busy"})"};
    EXPECT_EQ(upload.get(), ok);
    EXPECT_TRUE(server::ServerStore(path, server::ServerStore::Access::read).HasProfile("ben"));
    EXPECT_GE(answeredBefore, 1) << "the flood beyond the queue is refused at once";
    EXPECT_EQ(answeredAfter, answeredBefore + 1) << "the flood's newest makes room for the other address";
    EXPECT_EQ(std::ranges::count_if(flood, [&](auto& write) { return write.get() == busy; }), answeredAfter);
}

// A write whose commit cannot be made within the store's patience is answered as a failure, and nothing of it stays.
TEST_F(Server, AnswersAWriteWhoseCommitFailsAsAFailure) {
    WriteLock other = StartWithTheWriterHeld({});
    ASSERT_TRUE(other.IsHeld());
    const std::string path = StorePath();
    const auto reply = PostFrom("127.0.0.1", server->Url(), Form("SaveUserInfo", "ada", ToJson(NewProfile("ada"))));
    other.Release();
    EXPECT_EQ(reply, std::pair(500, std::string(R"({"error":"internal error"})")));
    EXPECT_FALSE(server::ServerStore(path, server::ServerStore::Access::read).HasProfile("ada"));
}

// Each address has a burst of writes and of new profiles, and then a slow rate; another address has its own, and
// offers take none.
TEST_F(Server, BoundsTheWritesAndTheNewProfilesOfEachAddress) {
    constexpr double kSlow = 1e-4;
    server.emplace(Services(), server::ServerOptions{.service{.writes{.burst = 6, .perSecond = kSlow},
                                                              .newProfiles{.burst = 2, .perSecond = kSlow}}});
    const std::string url = server->Url();
    const auto upload = [&](const std::string& source, const std::string& user) {
        return PostFrom(source, url, Form("SaveUserInfo", user, ToJson(NewProfile(user))));
    };
    HttpForm ask = Form("GetPvPOpponentUserInfo", "ben");
    ask.emplace_back("pvpChannelId", "1");
    const std::pair<int, std::string> ok{200, "{}"}, tooMany{400, R"({"error":"too many writes from this address"})"},
        tooNew{400, R"({"error":"too many new profiles from this address"})"};

    EXPECT_EQ(upload("127.0.0.3", "ada"), ok);
    EXPECT_EQ(upload("127.0.0.3", "ben"), ok);
    EXPECT_EQ(upload("127.0.0.3", "cy"), tooNew);
    EXPECT_EQ(upload("127.0.0.3", "ada"), ok) << "a profile that is there already";
    EXPECT_EQ(upload("127.0.0.4", "cy"), ok);
    for (int write = 0; write < 2; ++write) EXPECT_EQ(PostFrom("127.0.0.3", url, Form("DeleteUser", "dee")), ok);
    EXPECT_EQ(PostFrom("127.0.0.3", url, Form("DeleteUser", "dee")), tooMany);
    EXPECT_EQ(PostFrom("127.0.0.3", url, Form("NoSuchFunc", "dee")), tooMany);
    for (int offer = 0; offer < 10; ++offer) EXPECT_EQ(PostFrom("127.0.0.3", url, ask).first, 200);
    EXPECT_EQ(PostFrom("127.0.0.4", url, Form("DeleteUser", "dee")), ok);
}

// A bucket refills at its rate, never beyond its burst, and each source has its own.
TEST(TokenBuckets, GiveABurstAndThenTheRate) {
    using namespace std::chrono_literals;
    server::TokenBuckets buckets({.burst = 2, .perSecond = 1});
    const auto start = server::TokenBuckets::Clock::now();
    const std::tuple<const char*, std::chrono::milliseconds, bool> takes[] = {
        {"a", 0ms, true},    {"a", 0ms, true},     {"a", 0ms, false},    {"b", 0ms, true},
        {"a", 500ms, false}, {"a", 1000ms, true},  {"a", 1000ms, false}, {"a", 9000ms, true},
        {"a", 9000ms, true}, {"a", 9000ms, false}, {"b", 9000ms, true},
    };
    for (const auto& [source, at, isGiven] : takes) {
        EXPECT_EQ(buckets.Take(source, start + at), isGiven) << source << " at " << at.count() << " ms";
    }
}

TEST(ServerStore, UndoesOnlyTheStepThatFailsOfACommit) {
    const std::string path = testing::TempDir() + "/steps.db";
    std::remove(path.c_str());
    server::ServerStore store(path);
    const std::function<void()> steps[] = {
        [&] { store.SaveProfile("ada", 1, "{}"); },
        [&] {
            store.SaveProfile("ben", 1, "{}");
            throw std::runtime_error("ben's");
        },
        [&] { store.SaveProfile("cy", 1, "{}"); },
    };
    const std::vector<std::exception_ptr> errors = store.InOneCommit(steps);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_FALSE(errors[0] || errors[2]);
    EXPECT_TRUE(errors[1]);
    server::ServerStore reader(path, server::ServerStore::Access::read);
    EXPECT_TRUE(reader.HasProfile("ada") && reader.HasProfile("cy"));
    EXPECT_FALSE(reader.HasProfile("ben"));
}

class OwnUpload : public test::GameTest, public testing::WithParamInterface<playtest::PreparedSave> {};

TEST_P(OwnUpload, PassesTheServersCheckAndIsStored) {
    options.save = GetParam();
    Start();
    Play("wait-for Lobby\n wait 2\n tap Lobby/PvP\n wait-for PvPChannels");
    const ServerUserInfo_DB profile = MyServerDB::ConvertPvPUserInfoToDB(MyServerDB::MakeMyFullUserInfo());
    EXPECT_EQ(server::UploadCheck().FaultOf(profile), std::nullopt);
    EXPECT_EQ(TeamPowerOf(profile), profile.pvpTeamPower);
    server::ServerStore store(Services().files.FullPath("server.db"));
    EXPECT_TRUE(store.PickProfile(static_cast<int>(profile.pvpChannelId), "", {}));
}

// Tables may lower a cap below what a save holds, or move a research that it owns to another category, and still load;
// the save keeps all of it, and its own profile goes up as the tables would have let it be made.
TEST_P(OwnUpload, GoesUpWithinTablesThatLoweredACapOrMovedAResearch) {
    options.save = GetParam();
    Start();
    Play("wait-for Lobby");
    const CommonConstants constants = *CommonTable::instance;
    const std::vector<LabBuffInfo> research = LabBuffTable::instance->labBuffList;
    const struct {
        const char* name;
        std::function<void()> update;
    } updates[] = {
        {"a research moves to the camp",
         [] {
             for (LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
                 if (row.BuffId == "battle_heaven_atk" || row.BuffCat == BuffCat::Legend) row.BuffCat = BuffCat::Camp;
             }
         }},
        {"research caps fall to 2",
         [] {
             for (LabBuffInfo& row : LabBuffTable::instance->labBuffList) row.MaxUpgrade = 2;
         }},
        {"hero caps fall",
         [] {
             for (const GradeList& caps : kLevelCapsOfForms) std::ranges::fill((*CommonTable::instance).*caps.list, 3);
             std::ranges::fill(CommonTable::instance->CharMaxTranscendGrade, 0);
         }},
    };
    const std::string saved = ToJson(GameData::instance->userInfo), heroes = ToJson(GameData::instance->charList);
    for (const auto& update : updates) {
        SCOPED_TRACE(update.name);
        update.update();
        const ServerUserInfo_DB profile = MyServerDB::ConvertPvPUserInfoToDB(MyServerDB::MakeMyFullUserInfo());
        EXPECT_EQ(server::UploadCheck().FaultOf(profile), std::nullopt);
        EXPECT_EQ(ToJson(GameData::instance->userInfo), saved) << "the save keeps its levels";
        EXPECT_EQ(ToJson(GameData::instance->charList), heroes);
        static_cast<CommonConstants&>(*CommonTable::instance) = constants;
        LabBuffTable::instance->labBuffList = research;
    }
}

INSTANTIATE_TEST_SUITE_P(Saves, OwnUpload,
                         testing::Values(playtest::PreparedSave::early, playtest::PreparedSave::mid,
                                         playtest::PreparedSave::late));

class Channels : public test::GameTest {
protected:
    void SetUp() override {
        options.save = playtest::PreparedSave::early;
        Start();
        Play("wait-for Lobby");
        service.emplace(Services(), server::ServiceOptions{.seed = 1});
    }

    /// The power of the team as the game counts an opponent's, with every piece at the top of its grade or none.
    static int GamePowerOf(const ServerUserInfo_DB& record, bool hasTopPieces = false) {
        auto opponent = AcceptOpponent(record);
        EXPECT_TRUE(opponent);
        for (GD_Char& hero : opponent->charList) {
            const int top = hasTopPieces ? CommonTable::instance->PieceMaxLvGrade.at(RowOf(hero).Grade - 1) : 0;
            hero.PieceAtkLv = hero.PieceHpLv = hero.PiecePhyDefLv = hero.PieceMagDefLv = hero.PieceExploreLv = top;
        }
        BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(*opponent);
        GameMaster::instance->UpdateAllyBuffInfoList();
        return TeamPower(opponent->charList, HeroOwner::PvPOpponent);
    }

    server::Reply Handle(const std::string& func, const std::string& user, const std::string& data,
                         const std::string& more = "") {
        const std::string suffix = Services().settings.Text("server.certificate_suffix");
        return service->Handle(Format("func={0}&userId={1}&cert={2}&data={3}&dataCert={4}{5}", func, user,
                                      Certificate(user, suffix), UrlEscape(data), Certificate(data, suffix), more));
    }

    ServerUserInfo_DB Offer(PvPChannelId asked) {
        const std::string channel = Format("&pvpChannelId={0}", static_cast<int>(asked));
        return FromJson<ServerUserInfo_DB>(Handle("GetPvPOpponentUserInfo", "ben", "", channel).body);
    }

    std::optional<server::BatchService> service;
};

// A team at every cap, claimed as a small one of Bronze, is offered where the game's own count of its power puts it.
TEST_F(Channels, FileAnUploadByThePowerOfItsTeamWhateverItClaims) {
    ServerUserInfo_DB disguised = TopProfile("eve");
    disguised.pvpChannelId = PvPChannelId::Bronze;
    disguised.pvpTeamPower = 400;
    const int power = GamePowerOf(disguised);
    EXPECT_EQ(TeamPowerOf(disguised), power);
    const PvPChannelId channel = MyServerDB::GetPvPChannelIdFromTeamPower(power);
    ASSERT_GT(channel, PvPChannelId::Bronze);

    EXPECT_EQ(Handle("SaveUserInfo", "eve", ToJson(disguised)).body, "{}");
    for (int draw = 0; draw < 30; ++draw) EXPECT_NE(Offer(PvPChannelId::Bronze).platformUserId, "eve");
    const ServerUserInfo_DB offered = Offer(channel);
    EXPECT_EQ(offered.platformUserId, "eve");
    EXPECT_EQ(offered.pvpChannelId, channel);
    EXPECT_EQ(offered.pvpTeamPower, power);
}

// The record carries no piece levels, so a claim stands within what the team gives with none and with every piece at
// its top, and one beyond is filed at the nearer end; offers find it where it was filed.
TEST_F(Channels, FileAClaimWithinWhatThePiecesCouldGiveAsItStands) {
    ServerUserInfo_DB profile = TopProfile("eve");
    const int least = GamePowerOf(profile), most = GamePowerOf(profile, true);
    std::printf("the team gives %d with no pieces and %d with all at their top\n", least, most);
    ASSERT_GT(most, least + 2);
    const std::pair<int, int> claims[] = {
        {least - 1, least}, {least + 1, least + 1}, {most, most}, {most + 1, most}, {10 * most, most}};
    for (const auto& [claim, filed] : claims) {
        profile.pvpTeamPower = claim;
        const PvPChannelId channel = MyServerDB::GetPvPChannelIdFromTeamPower(filed);
        profile.pvpChannelId = channel;
        EXPECT_EQ(Handle("SaveUserInfo", "eve", ToJson(profile)).body, "{}");
        const ServerUserInfo_DB offered = Offer(channel);
        EXPECT_EQ(offered.platformUserId, "eve") << claim;
        EXPECT_EQ(offered.pvpTeamPower, filed) << claim;
        EXPECT_EQ(offered.pvpChannelId, channel) << claim;
    }
}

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
