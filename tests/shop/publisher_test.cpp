// The publisher's lists and popups, against a server of the test's own.
#include <httplib.h>

#include <filesystem>

#include "core/popups/popup_manager.h"
#include "engine/assets/picture.h"
#include "engine/base/json.h"
#include "online/my_tarvonel_utils.h"
#include "shop/publisher_popups_unused.h"
#include "shop_test.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// One pixel of half-transparent red.
constexpr char kPngBytes[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06"
    "\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xd0\x00\x00\x04\x81"
    "\x01\x80\x2c\x55\xce\xb0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// The length is given because the bytes contain zeros, at which a plain C string would end; the -1
// drops the literal's own terminator.
const std::string kPng(kPngBytes, sizeof kPngBytes - 1);

// Runs an HTTP server on a thread of its own and points the game's content and notify hosts at it.
// Tests change what is served by assigning `list` or `promotions` between downloads.
class Publisher : public test::ShopTest {
protected:
    Publisher() {
        // The path's ending picks the reply: .png gives the one picture and is counted, .json
        // gives the list, and everything else gets the promotions text.
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const bool isPicture = request.path.ends_with(".png");
            picturesServed += isPicture;
            response.body = isPicture ? kPng : request.path.ends_with(".json") ? ToJson(list) : promotions;
        });
        server.Post(".*", [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.get_param_value("idx");
        });
        // Binding comes before the thread starts, because the port is chosen here and the
        // addresses below are built from it.
        host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();

        // Settings go into the options before the game starts, since each test starts it later in
        // its own body.
        options.session.platform.settings = {"links.content_host=" + host, "links.notify_host=" + host};
        list = {"",
                100,
                host + "/row",
                host + "/column",
                host + "/got",
                host + "/back",
                host + "/more",
                host + "/start",
                host + "/x",
                {}};
        // The id carries an & and an = so that a link built without escaping would show.
        list.PACKAGE.push_back({"", "", "", "", "other.game&from=here", "", host + "/tiles/other"});
    }
    // Stopping makes listen_after_bind return; without it the jthread would wait for ever when it
    // joins. The thread is declared after the server, so it is joined before the server is
    // destroyed.
    ~Publisher() override { server.stop(); }

    // The count is cleared after the start, so that picturesServed tells only what this Init
    // fetched.
    TarvonelDownloader& StartAndDownload() {
        StartInLobby();
        picturesServed = 0;
        TarvonelDownloader::Instance()->Init();
        game->Step(5);
        return *TarvonelDownloader::Instance();
    }

    httplib::Server server;
    std::jthread thread;
    std::string host, promotions;
    MoreGameTotalJson list;
    // Atomic because the server's side increments it while the test reads it.
    std::atomic<int> picturesServed = 0;
};

TEST_F(Publisher, MoreGamesAreCachedAndTheirIdsEscaped) {
    EXPECT_TRUE(StartAndDownload().IsReadyMoreGame(true));
    // Seven addresses in the list itself and one tile of the other game.
    EXPECT_EQ(picturesServed, 8);
    PopupManager::instance->ShowTarvnelMoreGames();
    Play("wait 0.5\n tap MoreGames/Game1/Picture");
    EXPECT_THAT(FileText("links.jsonl"), HasSubstr("market://details?id=other.game%26from%3Dhere"));
    EXPECT_FALSE(game->IsOnScreen("MoreGames/Game2/Picture"));

    // A cached file that is no picture must be fetched again, and it alone: the other seven come
    // from the cache, hence a count of 1.
    folder.Write("moregame/row", "cut short");
    EXPECT_TRUE(StartAndDownload().IsReadyMoreGame(false));
    EXPECT_EQ(picturesServed, 1);
    EXPECT_EQ(FileText("moregame/row"), kPng);

    // The second id is the game's own, so the list is refused although its pictures are cached.
    list.DENY_APPID = "some.app,example.tarvonel.velmora";
    EXPECT_FALSE(StartAndDownload().IsReadyMoreGame(false));
}

TEST_F(Publisher, SupportQueryAnswersOnlyAPositiveNumber) {
    StartInLobby();
    Services().settings.Set("server.url", host);
    // The server replies with the id that it is sent.
    for (const auto& [reply, expected] : {std::pair{"40", 40}, {"-3", 0}, {"soon", 0}}) {
        // No case expects -1, so a callback that never ran fails the check.
        int answer = -1;
        MyTarvonelUtils::InqueryTarvonelDoor(reply, "game", [&answer](int value) { answer = value; });
        game->Step(2);
        EXPECT_EQ(answer, expected) << reply;
    }
}

TEST_F(Publisher, OnlyPlainNamesReachTheCache) {
    StartInLobby();
    // Each name is empty, a dot name, or holds a slash, a backslash or a question mark; all must
    // be refused before anything is written.
    for (const char* name : {"", ".", "..", "../prefs.db", "..\\store.json", "a/b", "tile?v=1"}) {
        TarvonelDownloader::SaveMoreGameImage(name, kPng);
        EXPECT_FALSE(TarvonelDownloader::IsExitMoreGameImage(name)) << name;
    }
    // Not even the cache folder may appear, and prefs.db, which "../prefs.db" would reach from
    // that folder, must still exist.
    EXPECT_FALSE(std::filesystem::exists(folder.Path("moregame")));
    EXPECT_TRUE(Services().files.Exists("prefs.db"));
}

TEST_F(Publisher, EachOpeningShowsTheNextPromotionAndLinksToIt) {
    TarvonelDownloader& downloader = StartAndDownload();
    const std::string valid = ToJson(CrossPromotionTotalJson{"2", {{"first", host + "/row"}, {"second", host + "/x"}}});
    // The broken document comes first, so the valid one also proves that a failed load does not
    // block the next.
    for (const std::string& document : {std::string("{broken"), valid}) {
        promotions = document;
        // Empty until the callback runs, so a missing answer differs from an answer of false.
        std::optional<bool> answer;
        downloader.LoadCrossPromotionFromWeb([&answer](bool isLoaded) { answer = isLoaded; });
        game->Step(2);
        downloader.LoadAllCrossPromotionImages();
        EXPECT_EQ(answer, document == valid);
        EXPECT_EQ(downloader.IsReadyCrossPromotion(), document == valid);
    }
    // Three openings for two promotions: the third must wrap round to the first.
    for (int opening = 0; opening < 3; ++opening) {
        PopupManager::instance->ShowTarvonelCrossPromotion();
        Play("wait 0.5\n tap CrossPromotion/Picture\n back");
    }
    EXPECT_THAT(FileText("links.jsonl"), testing::ContainsRegex("id=first.*id=second.*id=first"));
}

TEST_F(Publisher, HelpPageClosesOnlyOnItsCloseMessage) {
    StartInLobby();
    std::optional<bool> answer;
    PopupManager::instance->ShowMyWebView([&answer](bool result) { answer = result; });
    MyWebView::instance->OnPageMessage("form?msg=closed");
    game->Wait(0.5);
    EXPECT_THAT(game->Dump(), HasSubstr(R"("How to play\nMatch three)"));
    // This checks that the optional is still empty, not that it holds false: the form's message
    // has not closed the page.
    EXPECT_FALSE(answer);
    game->Tap("WebView/Done");
    EXPECT_EQ(answer, false);
}

TEST(DownloadedPicture, IsPremultipliedAndRefusedWhenItIsNoWholePng) {
    // Red is multiplied by alpha, so full red at alpha 0x80 is stored as 0x80. The length 4 keeps
    // the zero bytes in the expected string.
    EXPECT_EQ(Picture::FromPng(kPng)->page.Decode(), std::string("\x80\0\0\x80", 4));
    EXPECT_FALSE(Picture::FromPng(kPng.substr(0, 40)));
    EXPECT_FALSE(Picture::FromPng("<html>There is no such picture.</html>"));
}

}  // namespace
}  // namespace velmora
