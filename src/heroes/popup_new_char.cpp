/*
 * Shows one new hero at a time and steps through a queue whose front is the hero on screen.
 * Closing drops the front and shows the next, or ends the popup when none is left.
 */
#include "heroes/popup_new_char.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/hero_figure.h"
#include "puzzle/widget_effects.h"
#include "tables/char_texts.h"

namespace velmora {

VELMORA_COMPONENT(PopupNewChar, nameLabel, newCharItem, figure, effPivot, OnDetailButtonClick, OnCloseButtonClick);

void PopupNewChar::InitPopupNewChar(const GD_Char& hero, CloseCallback callback) {
    callbackFunc = std::move(callback);
    SetGetNewChar(hero);
}

void PopupNewChar::SetGetNewChar(const GD_Char& hero) {
    _hero = hero;
    ReplayEffect(*effPivot);
    // The card is filled first because the name and the figure below are read from it.
    newCharItem->SetHaveCharItem(_hero);
    nameLabel->SetText(Format("[{0}]", CharDisplayName(newCharItem->CharInfo_r())));
    figure->Show(newCharItem->CharInfo_r());
    figure->Cheer();
    PlayUiSound(UISoundType::sfx_newchar);
}

void PopupNewChar::OnDetailButtonClick() {
    PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::NewChar, _hero);
}

void PopupNewChar::OnCloseButtonClick() {
    PlayClick();
    // With A and B queued, the first close drops A and shows B, and the second ends the popup. A
    // hero shown without a queue leaves nothing to drop.
    if (!NewGetCharList.empty()) NewGetCharList.erase(NewGetCharList.begin());
    NewGetCharList.empty() ? DestroyMe() : SetGetNewChar(NewGetCharList.front());
}

void PopupNewChar::DestroyMe() {
    NewGetCharList.clear();
    EndPopup();
}

}  // namespace velmora
