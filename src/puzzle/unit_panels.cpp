/*
 * Opens a skill panel for the fighter under a touch and lets its button spend action points to
 * force the skill. UnitPanels finds the fighter, CharSkillInfoViewer displays it, and
 * FieldedFighter remembers which fighter the pooled object stood for. The viewer asks that handle
 * on every update and hides itself once the fighter is gone. For an admin, the touch opens a
 * different panel instead.
 */
#include "puzzle/unit_panels.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/drag_battle_bg.h"
#include "battle/units/char_base.h"
#include "core/utils/my_utils.h"
#include "core/utils/num_utils.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_router.h"
#include "heroes/char_info_admin.h"
#include "lobby/menu_manager.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/char_texts.h"

namespace velmora {
namespace {

constexpr float kPressSeconds = 0.15f;
constexpr float kPressSize = 1.1f;

// The cost is inclusive: 50 points are enough, 49 are not.
bool CanPayForSkill() {
    const PuzzleManager& puzzle = *PuzzleManager::instance;
    return puzzle.isReady && !puzzle.IsNoMoreMoves && !BattleManager::instance->IsBattleDone &&
           GameData::instance->userInfo.AP >= FieldedFighter::kNeedAp;
}

// No widget under the finger means open field. The battle background is itself a widget, so it and
// whatever lies below it in the tree count as field too.
bool IsOnField(Vec2 screen) {
    const Ref<Widget> widget = TouchRouter::WidgetAt(screen);
    return !widget || widget->GetNode().GetInParents<DragBattleBg>();
}

Ref<CharBase> FighterAt(Vec2 screen) {
    const Ref<Node> hit = Camera::Main()->HitTest(screen);
    return hit ? hit->GetInParents<CharBase>() : Ref<CharBase>();
}

}  // namespace

VELMORA_COMPONENT(UnitPanels, _sameCharViewerObj);
VELMORA_COMPONENT(CharSkillInfoViewer, faceSprite, faceBgSprite, gradeSprite, skillBtnBgSprite, charNameLabel,
                  skillDescLabel, atkValueLabel, hpValueLabel, needAPLabel, UseCharSkill);

// The number is copied now, to be compared with the object's number later. The fighter must not be
// null, since it is read here.
FieldedFighter::FieldedFighter(Ref<CharBase> fighter) : _fighter(fighter), _stageUniqueNum(fighter->stageUniqueNum) {}

Ref<CharBase> FieldedFighter::Get() const {
    const bool isOnField =
        _fighter && _fighter->GetNode().ActiveInHierarchy() && _fighter->stageUniqueNum == _stageUniqueNum;
    return isOnField ? _fighter : Ref<CharBase>();
}

bool FieldedFighter::CanForceSkill() const {
    return Get() && CanPayForSkill() && _fighter->GetCharState();
}

void FieldedFighter::ForceSkill() const {
    // ForceSetSkill comes last because it acts on the fighter, which must not happen when the
    // points are lacking. With 60 points, a success leaves 10.
    if (!Get() || !CanPayForSkill() || !_fighter->ForceSetSkill()) return;
    GameData::instance->userInfo.AP -= kNeedAp;
    PuzzleManager::instance->UpdateGameMoneyLabel();
}

void CharSkillInfoViewer::SetCharSkillInfoViewer(Ref<CharBase> charBase) {
    const CharInfo& row = charBase->charInfo();
    _fighter = FieldedFighter(charBase);
    faceSprite->SetSprite(PortraitSpriteName(row));
    // This name has a fixed 0 before the grade, while the star's pads to two digits. Grade 3 ends
    // in "03" in both.
    faceBgSprite->SetSprite(Format("img_frame_bg_0{0}", row.Grade));
    gradeSprite->SetSprite(Format("img_star1_{0:D2}", row.Grade));
    charNameLabel->SetText(CharDisplayName(row));
    skillDescLabel->SetText(SkillDescription(row));
    atkValueLabel->SetText(NumUtils::NumToString(charBase->currCharStat().Atk));
    hpValueLabel->SetText(NumUtils::NumToString(charBase->currCharStat().Hp));
    needAPLabel->SetText(ToText(FieldedFighter::kNeedAp));
    SetActive(true);
    // Run at once, so that the button has the right look from the moment the panel opens.
    OnUpdate();
}

void CharSkillInfoViewer::Hide() {
    _fighter = {};
    SetActive(false);
}

void CharSkillInfoViewer::OnUpdate() {
    if (!_fighter.Get()) return Hide();
    skillBtnBgSprite->SetSprite(_fighter.CanForceSkill() ? "btn_01_n" : "btn_01_d");
}

void CharSkillInfoViewer::UseCharSkill() {
    // The press animation plays even if the skill is then refused.
    MyUtils::ButtonScale(skillBtnBgSprite->NodeRef(), kPressSeconds, kPressSize);
    _fighter.ForceSkill();
}

void UnitPanels::RayCastSelectBattleChar() {
    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().back();
    // Decided when the touch begins and kept until the next one, so a finger that slides from a
    // control onto the field selects nothing.
    if (touch.phase == TouchPhase::Began) _isTouchOnField = IsOnField(touch.position);
    if (!_isTouchOnField) return;

    // Looked up on every call, not only when the touch begins, so sliding from a fighter to empty
    // ground closes the panel.
    const Ref<CharBase> fighter = FighterAt(touch.position);
    if (MenuManager::instance->IsAdmin()) {
        // Unlike the player's panel, the admin's stays as it is when empty ground is touched.
        if (!fighter) return;
        CharInfoAdmin::instance->SetActive(true);
        return CharInfoAdmin::instance->SetCharInfoAdmin(fighter);
    }
    Hide();
    if (fighter) CharSkillInfoViewer::instance->SetCharSkillInfoViewer(fighter);
}

void UnitPanels::Hide() {
    CharSkillInfoViewer::instance->Hide();
    _sameCharViewerObj->SetActive(false);
}

}  // namespace velmora
