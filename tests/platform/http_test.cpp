/*
 * Sends requests to a small HTTP server on the loopback address, which runs on a thread of its
 * own, and gathers the answers in responses as frames are stepped. One test runs without the
 * simulation, where an answer may take many frames; the other keeps it, where one step must bring
 * them all.
 */
#include <httplib.h>

#include "support/platform_test.h"

namespace velmora::platform {
namespace {

class Web : public test::PlatformTest {
protected:
    Web() {
        server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        server.Get("/broken", [](const auto&, auto& response) { response.status = 500; });
        server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); });
        // Binding before the thread starts makes the free port known in time for the url.
        url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends the listen call, so the thread can be joined. It is declared after the server
    // and is therefore joined before the server is destroyed.
    ~Web() override { server.stop(); }

    Http::Callback Collect() {
        return [this](const HttpResponse& response) { responses.push_back(response); };
    }

    httplib::Server server;
    std::jthread thread;
    std::string url;
    std::vector<HttpResponse> responses;
};

TEST_F(Web, FormArrivesInOrderAndEscapedWithoutBlockingTheFrames) {
    options.simulation.reset();
    Restart();
    Services().http.PostForm(url + "/echo", {{"func", "a b"}, {"data", "{\"é\"&=}"}}, 10, Collect());
    while (responses.empty()) Step();
    EXPECT_TRUE(responses[0].Ok());
    EXPECT_EQ(responses[0].body, "application/x-www-form-urlencoded func=a%20b&data=%7B%22%C3%A9%22%26%3D%7D");
}

TEST_F(Web, SimulationAnswersEveryFailureOnceAtTheNextFrame) {
    const std::pair<std::string, std::string> cases[] = {
        {"http://games.example/", "only HTTPS"},
        {"http://127.0.0.1@games.example/", "only HTTPS"},
        {"file:///etc/passwd", "only HTTPS"},
        {"/api", "malformed"},
        {url + "/slow", "Timeout"},
        {url + "/broken", "500"},
        {"http://127.0.0.1:1/", "connect"},
    };
    // Nothing may be answered inside the call. Answers are matched to cases by index, so they must
    // come in the order of asking, and the extra steps below would reveal a second answer.
    for (const auto& [address, error] : cases) Services().http.Get(address, 1, Collect());
    EXPECT_TRUE(responses.empty());
    Step();
    ASSERT_EQ(responses.size(), std::size(cases));
    for (size_t i = 0; i < responses.size(); ++i) EXPECT_THAT(responses[i].error, testing::HasSubstr(cases[i].second));
    Step(3);
    EXPECT_EQ(responses.size(), std::size(cases));
}

}  // namespace
}  // namespace velmora::platform
