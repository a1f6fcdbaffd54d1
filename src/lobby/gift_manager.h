// The lobby's gift button, which grants a random gift and then counts down to the next.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/instance.h"

namespace velmora {

class Label;

class GiftManager : public SingleInstance<GiftManager> {
private:
    void OnStart() override { Scheduler::Run(InitGift()); }
    Routine InitGift();
    void SetGift();
    void GetGift();

    Ref<Node> actSprite, coolBgSprite;
    Ref<Label> coolLabel;
};

}  // namespace velmora
