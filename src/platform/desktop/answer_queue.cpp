/*
 * Turns a callback into one that can be answered just once, and runs the queued answers.
 */
#include "platform/desktop/answer_queue.h"

#include <utility>

#include "engine/base/error.h"

namespace velmora::platform {
namespace {

class PendingChoice {
public:
    PendingChoice(std::weak_ptr<std::vector<std::function<void()>>> queue, std::function<void(bool)> answer)
        : _queue(std::move(queue)), _answer(std::move(answer)) {}
    PendingChoice(const PendingChoice&) = delete;
    PendingChoice& operator=(const PendingChoice&) = delete;
    // Runs when the last copy of the handed-out function is gone, which makes letting go of it
    // count as false.
    ~PendingChoice() { Choose(false); }

    void Choose(bool choice) {
        // Emptying _queue makes each later call, the destructor's too, do nothing. If the
        // AnswerQueue itself is gone, the lock fails and the answer is dropped.
        if (const auto queue = std::exchange(_queue, {}).lock()) {
            queue->push_back([answer = std::move(_answer), choice] { answer(choice); });
        }
    }

private:
    std::weak_ptr<std::vector<std::function<void()>>> _queue;
    std::function<void(bool)> _answer;
};

}  // namespace

std::function<void(bool)> AnswerQueue::Choice(std::function<void(bool)> answer) {
    return [pending = std::make_shared<PendingChoice>(_waiting, std::move(answer))](bool choice) {
        pending->Choose(choice);
    };
}

void AnswerQueue::Deliver() {
    // The list is taken out first, because an answer that posts another would otherwise grow the
    // vector during the loop.
    for (const auto& answer : std::exchange(*_waiting, {})) Guarded(answer);
}

}  // namespace velmora::platform
