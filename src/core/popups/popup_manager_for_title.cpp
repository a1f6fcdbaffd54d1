/*
 * Handles the back key of the title scene. OnUpdate polls the key, limits how often it counts and
 * posts the work to the World; OnBackKey then closes the top popup or, over a consent popup, asks
 * whether to quit.
 */
#include "core/popups/popup_manager_for_title.h"

#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace velmora {

VELMORA_COMPONENT(PopupManagerForTitle, uiCameraTr, popupQuitOBj, popupGDPRForTitle, popupEULAForTitle);

// With no main hub in the scene, that opener neither stacks the box nor pops it in.
void PopupManagerForTitle::ShowPopupMsgBoxRedButton(const std::string& title, const std::string& desc1,
                                                    const std::string& desc2, bool isEscapeClose,
                                                    const std::string& redButtonTitle, CloseCallback callback) {
    PopupManager::ShowPopupMsgBoxRedButton(title, desc1, desc2, isEscapeClose, redButtonTitle, std::move(callback));
}

// Here a held key repeats.
void PopupManagerForTitle::OnUpdate() {
    constexpr double kRepeatSeconds = 0.3;
    const bool isDown = Input::KeyHeld(Key::Escape) || Input::KeyDown(Key::Escape);
    if (!isDown || Time::UnscaledNow() < _nextBackKeyTime) return;
    // A press at 10.0 s sets this to 10.3, so until then neither a held key nor a new tap counts.
    _nextBackKeyTime = Time::UnscaledNow() + kRepeatSeconds;
    World::Post([self = Ref(this)] {
        // The component may be gone by the time the posted call runs, hence the test of the
        // reference.
        if (self) self->OnBackKey();
    });
}

void PopupManagerForTitle::OnBackKey() {
    const auto isShowing = [](Ref<Node> node) { return node && node->ActiveSelf(); };
    if (!isShowing(popupEULAForTitle) && !isShowing(popupGDPRForTitle)) return CloseTopPopup();
    // A second press withdraws the question by hiding its panel, as the box has no entry in this
    // stack to close.
    if (isShowing(popupQuitOBj)) return popupQuitOBj->SetActive(false);
    ShowPopupMsgBoxRedButton(Tr("UICommon/MS_TITLE_Normal"), Tr("UILobby/LOBBY_EXIT_DESC"), {}, true,
                             Tr("UICommon/BTN_Yes"), [](bool isYes) {
                                 if (isYes) World::Get().RequestQuit();
                             });
}

}  // namespace velmora
