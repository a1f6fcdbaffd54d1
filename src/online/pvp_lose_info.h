// The result screen of a lost PvP battle, which still pays the channel's reward for taking part.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Label;

class PvPLoseInfo : public SingleInstance<PvPLoseInfo> {
public:
    void InitPvPLoseInfo();
    /// Hides the screen and returns to the lobby.
    void OnGoMenuButtonClick();

private:
    Ref<Label> channelNameLabel;
};

}  // namespace velmora
