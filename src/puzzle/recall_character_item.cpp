/*
 * Runs a summon card from setup through tap to cooldown. Init takes the price, population and
 * interval from the hero and starts the card ready; a tap that passes the checks pays from the
 * player's mana, spawns the unit and restarts the cooldown, which OnUpdate advances with the
 * battle speed. The look follows from two facts, whether the mana covers the price and whether the
 * card is cooling. RefreshLook must be called after the mana changes, since the card does not
 * watch it.
 */
#include "puzzle/recall_character_item.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/summon_cost.h"
#include "puzzle/summon_decks.h"
#include "puzzle/widget_effects.h"
#include "tables/char_table.h"
#include "tables/char_texts.h"

namespace velmora {
namespace {

constexpr Color kAffordableColor = Color::FromRgba(0x6DA4FFFF);

}  // namespace

VELMORA_COMPONENT(RecallCharacterItem, _face, coverCoolTimeSlider, coolTimeSlider, mpLabel, _levelLabel, effGlowSprite,
                  touchLabel, recallEffPivot, _shortShade, ClickBtnRecall, OnPress, OnDrag);

void RecallCharacterItem::Init(const GD_Char& hero) {
    const CharInfo& row = CharTable::instance->GetCharInfo(hero.CharId);
    _gd_char = hero;
    _needMp = std::max(SummonCost(hero, row), 0);
    _population = row.Population;
    _interval = row.CharInterval;

    _face->SetSprite(PortraitSpriteName(row));
    _levelLabel->SetText(Format("Lv.{0}", hero.Level));
    mpLabel->SetText(ToText(_needMp));
    ShowCooling(1);
    // Set outright, because RefreshLook acts only on a difference from what is shown.
    ShowShortage(!CanPay());
    RefreshLook();
}

bool RecallCharacterItem::CanPay() const {
    return GameData::instance->userInfo.MP >= _needMp;
}

bool RecallCharacterItem::IsAble() const {
    return CanPay() && !_isRunCoolTime;
}

void RecallCharacterItem::ClickBtnRecall() {
    PuzzleManager& puzzle = *PuzzleManager::instance;
    // Even a tap that is refused below ends the hint.
    puzzle.Decks().EndFirstSummonHint();
    if (BattleManager::instance->IsBattleDone || puzzle.IsNoMoreMoves || puzzle.IsMoveChangeDeck || !IsAble()) return;

    GameData::instance->userInfo.MP -= _needMp;
    ReplayEffect(*recallEffPivot);
    puzzle.UpdateGameMoneyLabel();
    puzzle.AddPopulation(_population);
    PlayClick();
    BattleManager::instance->SpawnMyUnit(_gd_char);
    // The cooldown starts before the decks are checked, so that this card already counts as
    // unable.
    ShowCooling(0);
    puzzle.Decks().CheckAbleChar();
}

void RecallCharacterItem::OnPress(bool isPressed) {
    PuzzleManager::instance->Decks().OnPress(isPressed);
}

void RecallCharacterItem::OnDrag(Vec2 delta) {
    PuzzleManager::instance->Decks().OnDrag(delta);
}

void RecallCharacterItem::OnUpdate() {
    if (!_isRunCoolTime || Time::Scale() == 0 || BattleManager::instance->IsBattleDone) return;
    // An interval of 5 seconds at speed 2.5 fills in 2 seconds. A hero without an interval is
    // ready on the next update, which also avoids dividing by zero.
    ShowCooling(_interval > 0 ? _cooled + Time::Delta() * PuzzleManager::instance->Speed / _interval : 1);
    if (!_isRunCoolTime) RefreshLook();
}

void RecallCharacterItem::RefreshLook() {
    // A shade that is visible while the price can be paid, or hidden while it cannot, is out of
    // date, so equality means a change is due.
    if (_shortShade->ActiveSelf() == CanPay()) ShowShortage(!CanPay());
    const bool isGlowing = isInFront && IsAble();
    if (effGlowSprite->ActiveSelf() != isGlowing) ShowGlow(isGlowing);
}

void RecallCharacterItem::ShowCooling(float progress) {
    _cooled = Clamp01(progress);
    _isRunCoolTime = _cooled < 1;
    coolTimeSlider->SetActive(_isRunCoolTime);
    coolTimeSlider->SetValue(_cooled);
    coverCoolTimeSlider->fillAmount = 1 - _cooled;
}

void RecallCharacterItem::ShowShortage(bool isShort) {
    _shortShade->SetActive(isShort);
    SetPulsing(mpLabel->GetNode(), isShort);
    if (!isShort) mpLabel->color = kAffordableColor;
}

void RecallCharacterItem::ShowGlow(bool isGlowing) {
    for (const Ref<Node>& part : {effGlowSprite, touchLabel}) {
        part->SetActive(isGlowing);
        SetPulsing(*part, isGlowing);
    }
}

}  // namespace velmora
