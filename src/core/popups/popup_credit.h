// The credits: one page, all of it in the scene.
#pragma once

#include "core/popups/popup.h"

namespace velmora {

class PopupCredit : public Popup<PopupCredit> {
public:
    void Init(CloseCallback callback) { BeginPopup(std::move(callback)); }
    void OnCloseButtonClick() { EndPopup(); }
};

}  // namespace velmora
