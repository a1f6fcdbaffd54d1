/*
 * Runs HTTP requests side by side on one libcurl multi handle. Get and PostForm both go through
 * Start, which either refuses a request or adds it to the multi handle and to _requests. Poll
 * moves the transfers on, marks the ended ones, posts their answers and erases them; Finish does
 * the same but waits for all of them. Refusals and replies alike leave through the AnswerQueue, so
 * a callback does not run inside the call that made the request.
 */
#include "platform/desktop/curl_http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/strings.h"
#include "platform/services.h"

namespace velmora::platform {
namespace {

constexpr std::size_t kMaxBodyBytes = 16 * 1024 * 1024;
constexpr int kPollMilliseconds = 100;

// Gives an empty string for a part the address lacks. Lower case lets the callers compare schemes
// and hosts directly. The text belongs to libcurl and must go back through curl_free.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    std::string copy = ToLower(text);
    curl_free(text);
    return copy;
}

bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* body) {
    auto& text = *static_cast<std::string*>(body);
    // Returning fewer bytes than were offered makes libcurl abort the transfer, so a body that is
    // too large ends as an error and not as a shortened text.
    if (text.size() + count > kMaxBodyBytes) return 0;
    text.append(bytes, count);
    return count;
}

}  // namespace

struct CurlHttp::Request {
    CURLM* multi;
    Callback answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    HttpResponse response;
    bool ended = false;

    // The body of a destructor runs before the members go, so the handle leaves the multi handle
    // before curl_easy_cleanup frees it.
    ~Request() { curl_multi_remove_handle(multi, easy.get()); }

    void End(CURLcode result) {
        ended = true;
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A failed transfer replaces the whole response, dropping any partial body. A 404 keeps
        // its status and body and gains the error "HTTP status 404". Redirects are not followed,
        // so a 302 is an error as well.
        if (result != CURLE_OK) {
            response = {.error = curl_easy_strerror(result)};
        } else if (status / 100 != 2) {
            response.error = fmt::format("HTTP status {}", status);
        }
    }
};

void CurlHttp::MultiCloser::operator()(void* multi) const {
    curl_multi_cleanup(multi);
}

CurlHttp::CurlHttp(const Settings& settings, AnswerQueue& answers) : _settings(settings), _answers(answers) {}

// Defined here because Request is incomplete in the header. Members go in reverse order: first the
// requests, which still need the multi handle, then that handle, and the local server last.
CurlHttp::~CurlHttp() = default;

void CurlHttp::Get(const std::string& url, int timeoutSeconds, Callback answer) {
    Start(url, nullptr, timeoutSeconds, std::move(answer));
}

void CurlHttp::PostForm(const std::string& url, const HttpForm& form, int timeoutSeconds, Callback answer) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(UrlEscape(name) + "=" + UrlEscape(value));
    const std::string body = Join(fields, "&");
    Start(url, &body, timeoutSeconds, std::move(answer));
}

std::string CurlHttp::GameServerUrl() {
    std::string url = _settings.Text("server.url");
    // With no address configured, the first call starts a local server and later calls reuse it.
    // If it could not start, the next call tries again.
    if (url.empty()) {
        if (!_localServer) _localServer = StartLocalServer(Current());
        return _localServer ? _localServer->Url() : url;
    }
    if (url.ends_with('/')) url.pop_back();
    return Contains(url, "://") ? url : "https://" + url;
}

void CurlHttp::Start(const std::string& url, const std::string* body, int timeoutSeconds, Callback answer) {
    // Copies `answer`, so the move into the request must stay behind the last refusal.
    const auto refuse = [&](std::string reason) { _answers.Post(answer, HttpResponse{.error = std::move(reason)}); };
    if (_settings.Flag("failures.http")) return refuse("failures.http is set");
    if (!_settings.Flag("network.reachable")) return refuse("the network is not reachable");

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return refuse("malformed address");
    const std::string scheme = UrlPart(parsed.get(), CURLUPART_SCHEME);
    const bool loopback = IsLoopback(UrlPart(parsed.get(), CURLUPART_HOST));
    if (scheme != "https" && !(scheme == "http" && loopback)) return refuse("only HTTPS may leave this machine");

    if (!_multi) _multi.reset(curl_multi_init());
    auto request = std::make_unique<Request>();
    request->multi = _multi.get();
    CURL* easy = request->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    // Zero would mean no limit to libcurl, and Finish could then wait without end.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);  // an idle connection would hold up the local server's shutdown
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    // The request lives on the heap, so this address holds even when _requests grows and moves its
    // pointers.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->response.body);
    // Overrides a proxy set in the environment, for which a loopback address would mean the
    // proxy's own machine.
    if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    // Makes the request a POST. libcurl must copy the body, as PostForm's string is gone before
    // the transfer ends.
    if (body) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->c_str());
    if (curl_multi_add_handle(_multi.get(), easy) != CURLM_OK) return refuse("the request could not be started");
    request->answer = std::move(answer);
    _requests.push_back(std::move(request));
}

int CurlHttp::Perform() {
    int running = 0;
    curl_multi_perform(_multi.get(), &running);
    return running;
}

void CurlHttp::Poll() {
    if (_requests.empty()) return;
    Perform();
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &remaining)) {
        for (const auto& request : _requests) {
            if (request->easy.get() == message->easy_handle) request->End(message->data.result);
        }
    }
    // A separate pass posts the answers in the order of the requests, even if a later one ended
    // first. Erasing comes last, because it destroys the request whose answer and response are
    // moved from here.
    for (const auto& request : _requests) {
        if (request->ended) _answers.Post(std::move(request->answer), std::move(request->response));
    }
    std::erase_if(_requests, [](const auto& request) { return request->ended; });
}

void CurlHttp::Finish() {
    if (_requests.empty()) return;
    while (Perform() > 0) curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    // Nothing is running any more, so this collects every result and leaves _requests empty.
    Poll();
}

}  // namespace velmora::platform
