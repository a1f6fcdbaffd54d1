// The World's list of running tweens, and what each one keeps. Game code uses tween.h.
#pragma once

#include "engine/tween/tween.h"

namespace velmora {

struct TweenState {
    /// Spends `seconds`, and gives back what is left of them once the tween is over.
    float Advance(float seconds);

    Ref<Node> node;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    int plays = 1;
    bool isPingPong = false;
    bool isUnscaled = false;
    bool isInSequence = false;
    bool isOver = false;
    std::function<void(Node&, float)> apply;
    std::function<void()> onComplete;
    std::vector<std::shared_ptr<TweenState>> steps;

private:
    float AdvanceSteps(float seconds);
    float AdvanceValue(float seconds);
};

class TweenRunner {
public:
    static TweenRunner& Get();

    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Step();
    void CancelOn(const Ref<Node>& node);
    void CancelAll();

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

}  // namespace velmora
