// Holds the services' answers until the next frame, so that no caller is ever answered inside its own call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velmora::platform {

class AnswerQueue {
public:
    /// Calls `answer` with copies of the values at the next Deliver. An empty callback is passed over.
    template <typename... Parameters, typename... Values>
    void Post(std::function<void(Parameters...)> answer, Values... values) {
        if (answer) _waiting->push_back([answer = std::move(answer), values...] { answer(values...); });
    }

    /// A callback to hand to a presenter. However often it is called, `answer` gets one choice: the first, or false if
    /// the presenter lets go of it without choosing.
    std::function<void(bool)> Choice(std::function<void(bool)> answer);

    /// What is posted meanwhile waits for the next call.
    void Deliver();

private:
    std::shared_ptr<std::vector<std::function<void()>>> _waiting =
        std::make_shared<std::vector<std::function<void()>>>();
};

}  // namespace velmora::platform
