// The popup hub of the title scene, where consent is asked before the game master exists. While a consent popup shows,
// the back key asks whether to quit.
#pragma once

#include "core/popups/popup_stack.h"

namespace velmora {

enum class GDPRPopupType : int;

class PopupManagerForTitle : public SingleInstance<PopupManagerForTitle>, public PopupStack {
public:
    // Defined in app/popups/, which knows the two popups.
    void ShowPopupEULA_Tarvonel(CloseCallback callback);
    void ShowPopupGDPR_Tarvonel(GDPRPopupType type, CloseCallback callback);

    static void ShowPopupMsgBoxRedButton(const std::string& title, const std::string& desc1, const std::string& desc2,
                                         bool isEscapeClose, const std::string& redButtonTitle, CloseCallback callback);

    Ref<Node> uiCameraTr;
    /// The red box's panel.
    Ref<Node> popupQuitOBj;
    Ref<Node> popupGDPRForTitle, popupEULAForTitle;

private:
    void OnUpdate() override;
    void OnBackKey();
    CloseCallback Open(Ref<Node> go, CloseCallback callback) { return Enter(go, this, std::move(callback)); }

    double _nextBackKeyTime = 0;
};

}  // namespace velmora
