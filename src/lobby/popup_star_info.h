// Says how quickly a stage or a PvP battle must be won for three, two and one star.
#pragma once

#include <array>

#include "core/popups/popup.h"
#include "engine/base/reflect.h"

namespace velmora {

class Label;

VELMORA_ENUM(StarTimeRewardType, Stage, Pvp);

class PopupStarInfo : public Popup<PopupStarInfo> {
public:
    void Init(StarTimeRewardType type, CloseCallback callback);
    void OnCloseButtonClick() { EndPopup(); }

private:
    std::array<Ref<Label>, 3> starInfoLabels;
};

}  // namespace velmora
