/*
 * Lets the player choose the roster's order: a tap settles the direction, Choose hands type and
 * direction to CharSettingManager and restyles all the sort buttons, and the roster is then
 * rebuilt.
 */
#include "heroes/char_sort_btn.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_setting_manager.h"
#include "player/common_data.h"

namespace velmora {

VELMORA_COMPONENT(CharSortBtn, type, bgSprite, arrowSprite, nameLabel, OnCharSortButtonClick);

void CharSortBtn::OnCharSortButtonClick() {
    // Must come before Choose, which copies the direction to the roster. If grade was not chosen,
    // the first tap on it sorts descending and the second ascending.
    if (_isActive) _isDescend = !_isDescend;
    PlayClick();
    Choose();
    CharSettingManager::instance->DestroyChars();
    CharSettingManager::instance->ShowChars();
}

void CharSortBtn::Choose() {
    CharSettingManager& roster = *CharSettingManager::instance;
    std::vector<Ref<Label>> names;
    for (const Ref<CharSortBtn>& button : roster.charSortBtns) {
        button->SetCharSortButtonImg(&*button == this);
        names.push_back(button->nameLabel);
    }
    ShrinkAlike(names);
    roster.SortType = type;
    roster.IsSortDescend = _isDescend;
}

// The chosen button keeps its direction, while the others go back to their opening one: ascending
// for Mana, descending for the rest.
void CharSortBtn::SetCharSortButtonImg(bool isChosen) {
    _isActive = isChosen;
    // The cheapest hero is the one that a player looks for first.
    if (!isChosen) _isDescend = type != SortType::Mana;

    bgSprite->SetSprite(isChosen ? "btn_08" : "btn_07_n");
    CommonData::ChangeLabel(nameLabel, LabelSize::Small, isChosen ? LabelType::Point : LabelType::Normal, false);
    arrowSprite->SetSprite(isChosen ? "img_triangle_03" : "img_triangle_02");
    arrowSprite->SetSize(isChosen ? Vec2(58, 52) : Vec2(40, 34));
    arrowSprite->GetNode().SetLocalRotation(_isDescend ? 0 : 180);
}

}  // namespace velmora
