/*
 * Tracks which kinds of ad are loaded and queues the events of showing one.
 */
#include "platform/desktop/simulated_ads.h"

namespace velmora::platform {

void SimulatedAds::Load(AdKind kind, const std::string& unitId, std::function<void(bool)> answer) {
    const bool loads = !unitId.empty() && !_standIn.IsOffline("ads");
    _standIn.answers.Post(std::function([this, kind, loads, answer = std::move(answer)] {
        if (loads) _loaded.insert(kind);
        if (answer) answer(loads);
    }));
}

void SimulatedAds::Show(AdKind kind, AdEvents events) {
    AnswerQueue& answers = _standIn.answers;
    // Showing uses up the loaded ad, even when there is no presenter; the caller then hears only
    // closed.
    if (_loaded.erase(kind) == 0 || !_presenter) return answers.Post(events.closed);

    answers.Post(events.opened);
    answers.Post(_presenter, kind, answers.Choice([&answers, kind, events](bool watched) {
        // The reward is queued before closed, and only for a rewarded video that was watched.
        if (watched && kind == AdKind::RewardedVideo) answers.Post(events.rewarded);
        answers.Post(events.closed);
    }));
}

}  // namespace velmora::platform
