// The running game against a server that fails it, over real HTTP.
#include <httplib.h>

#include <latch>

#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "player/user_game_data.h"
#include "support/game_test.h"

namespace velmora {
namespace {

using FailingServer = test::GameTest;

TEST_F(FailingServer, LeavesNoBlockerAndGrantsNothing) {
    constexpr char kReward[] = R"({"ServerErrorCode":0,"RewardList":[{"RewardType":1,"RewardValue":"5"}]})";
    std::latch gameHasGivenUp(1);
    std::atomic<int> requests = 0;
    httplib::Server server;
    // The first part of the path names the fault, so the base URL alone chooses how the server
    // fails.
    server.Post("/(error|garbage|slow)/.*", [&](const httplib::Request& request, httplib::Response& response) {
        ++requests;
        const std::string fault = request.matches[1];
        // Bounded, so that a game that never gives up fails the test in place of hanging it.
        for (int tick = 0; fault == "slow" && tick < 1500 && !gameHasGivenUp.try_wait(); ++tick) {
            // At most 1500 ticks of 20 ms, which is 30 s, or less once the latch is released.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Both "error" and "slow" carry a valid reward, so granting it in spite of the status or
        // the time-out would show in the player's data.
        response.status = fault == "error" ? 500 : 200;
        response.body = fault == "garbage" ? "\xff<html>{" : kReward;
    });
    const std::string host = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    // Declared after the server, so destroyed before it: the destructor requests a stop, the
    // callback stops the server, the blocking listen returns and the thread is joined.
    const std::jthread listener([&](std::stop_token stop) {
        const std::stop_callback onStop(stop, [&] { server.stop(); });
        server.listen_after_bind();
    });
    while (!server.is_running()) std::this_thread::yield();

    options.save = playtest::PreparedSave::mid;
    Start();
    Play("wait-for Lobby\n wait 2");
    const std::string player = WriteUserGameData();
    const auto confirm = [this](std::string_view message) {
        game->Wait(0.5);
        EXPECT_FALSE(PopupManager::instance->IsLoading());
        game->Expect("MsgBox", Tr(message));
        Play("tap MsgBox/Ok\n wait 0.5\n back");
    };
    const auto redeem = [&] {
        PopupManager::instance->ShowPopupCouponFromLobby("WELCOME");
        game->Wait(0.5);
        game->Tap("Redeem");
        confirm("UIEtc/COUPON_Error");
    };

    // Nothing is expected to listen on port 1, so the connection itself fails and no request is
    // counted.
    const std::string down = "http://127.0.0.1:1";
    for (const std::string& url : {down, host + "/error", host + "/garbage"}) {
        SCOPED_TRACE(url);
        Services().settings.Set("server.url", url);
        redeem();
        Play("tap Lobby/PvP\n wait 1\n tap Bronze/Enter");
        confirm("UIEtc/MS_Channel_NoMatching");
    }
    // Each request takes the whole time-out, so one has to do.
    Services().settings.Set("server.url", host + "/slow");
    redeem();
    // Lets the slow handler return, so that stopping the server need not wait out its bound.
    gameHasGivenUp.count_down();

    // None while the server is down, 3 each for "error" and "garbage" (coupon, upload, search) and
    // 1 for "slow": 0 + 3 + 3 + 1 = 7. A repeated request would raise it.
    EXPECT_EQ(requests, 7);
    EXPECT_EQ(WriteUserGameData(), player);
}

}  // namespace
}  // namespace velmora
