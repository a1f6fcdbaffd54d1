// HTTP through libcurl, driven from the frame loop without threads of its own.
#pragma once

#include <memory>

#include "platform/desktop/answer_queue.h"
#include "platform/http.h"
#include "platform/local_server.h"
#include "platform/settings.h"

namespace velmora::platform {

class CurlHttp final : public Http {
public:
    CurlHttp(const Settings& settings, AnswerQueue& answers);
    ~CurlHttp() override;

    void Get(const std::string& url, int timeoutSeconds, Callback answer) override;
    void PostForm(const std::string& url, const HttpForm& form, int timeoutSeconds, Callback answer) override;
    std::string GameServerUrl() override;

    /// Moves the requests on without blocking, and posts the answers of those that ended.
    void Poll();
    /// Blocks until every request has ended, and posts the answers in the order of the requests.
    void Finish();

private:
    struct Request;
    struct MultiCloser {
        void operator()(void* multi) const;
    };

    void Start(const std::string& url, const std::string* body, int timeoutSeconds, Callback answer);
    int Perform();

    const Settings& _settings;
    AnswerQueue& _answers;
    std::unique_ptr<LocalServer> _localServer;
    std::unique_ptr<void, MultiCloser> _multi;
    std::vector<std::unique_ptr<Request>> _requests;
};

}  // namespace velmora::platform
