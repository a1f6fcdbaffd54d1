/*
 * Each button derives its language from its position in the list, and a tap on another language
 * asks before anything changes. On a yes the game is saved, the choice is stored, and the scene
 * restarts.
 */
#include "lobby/popup_language.h"

#include "app/game_master.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "player/common_data.h"
#include "player/pp_manager.h"

namespace velmora {

VELMORA_COMPONENT(LanguageButton, label, checkIcon, OnButtonClick);
VELMORA_COMPONENT(PopupLanguage, buttons, OnCloseButtonClick);

void LanguageButton::UpdateInfo(int position) {
    // The position is the enum's value and the enum's name is the code, so position 2 becomes
    // "ZH_CN". The buttons in the scene must follow the order of SupportLanguages, and there may
    // be no more of them than it has names.
    lanCode = EnumName(static_cast<SupportLanguages>(position));
    label->SetLanguage(lanCode);
    label->SetText(MyStrings::GetOrgSelectLanguage(lanCode));
    const bool isCurrent = lanCode == PPManager::GetOptionLanguage();
    checkIcon->SetActive(isCurrent);
    GetNode().Get<Image>()->SetSprite(isCurrent ? "row_selected" : "row");
}

void LanguageButton::OnButtonClick() {
    // The tick set by UpdateInfo doubles as the mark of the current language, for which there is
    // nothing to change.
    if (checkIcon->ActiveSelf()) return;
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, Tr("UISetting/MS_LANGUAGE_Change"), {},
                                  PopupMsgBoxType::twoButton, [code = lanCode](bool isOk) {
                                      // The restart reloads the save, so it must not follow a failed one.
                                      if (!isOk || !CommonData::SaveUserInfoInLocal()) return;
                                      // Stored and flushed before the restart, so that the new
                                      // scene finds the new language.
                                      PPManager::SetOptionLanguage(code);
                                      PPManager::Flush();
                                      GameMaster::instance->RestartScene();
                                  });
}

void PopupLanguage::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    for (int position = 0; position < std::ssize(buttons); ++position) buttons[position]->UpdateInfo(position);
}

}  // namespace velmora
