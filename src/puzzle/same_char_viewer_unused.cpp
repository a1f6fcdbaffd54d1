/*
 * Lists the player's fielded units of one hero and keeps the rows in the order of their units on
 * the field. InitSameCharViewer clears the old rows, spawns one for each matching fighter and
 * starts KeepSorted, which reorders them at intervals. Each row holds its unit through a
 * FieldedFighter and swaps its background with whether the skill can be forced.
 */
#include "puzzle/same_char_viewer_unused.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_ui.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tables/char_texts.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenSorts = 0.5;

float FighterX(Ref<Node> row) {
    // A row whose fighter can no longer be found sorts as if it stood at x 0.
    const Ref<CharBase> fighter = row->Get<SameCharItem>()->Fighter().Get();
    return fighter ? fighter->Position().x : 0;
}

}  // namespace

VELMORA_COMPONENT(SameCharItem, CharSprite, BgSprite, NeedSPLabel, UseCharSkill);
VELMORA_COMPONENT(SameCharViewer, SameCharVIewrGrid);

void SameCharItem::Init(Ref<CharBase> fighter) {
    _fighter = FieldedFighter(fighter);
    CharSprite->SetSprite(PortraitSpriteName(fighter->charInfo()));
    NeedSPLabel->SetText(ToText(FieldedFighter::kNeedAp));
}

void SameCharItem::OnUpdate() {
    BgSprite->SetSprite(_fighter.CanForceSkill() ? "img_unit_bg" : "img_unit_bg_d");
}

void SameCharViewer::InitSameCharViewer(const GD_Char& hero) {
    const Ref<Node> rows = SameCharVIewrGrid->NodeRef();
    CharSkillInfoViewer::instance->Hide();
    SetActive(false);
    Pool_UI::Get().DespawnChildrenOf(rows);
    CurrentViewSameChar = hero.CharId;

    const FighterList& fighters = BattleManager::instance->GetUnitFriend();
    for (size_t index = 0; index < fighters.size(); ++index) {
        if (fighters[index]->charInfo().CharId != hero.CharId) continue;
        const auto row = Pool_UI::Get().Spawn<SameCharItem>("SameCharItem", rows);
        // The number is the fighter's place in the whole list, so matches at 0 and 3 name their
        // rows 0 and 3.
        row->GetNode().name = Format("Same Item {0}", index);
        row->Init(fighters[index]);
    }
    if (rows->ChildCount() == 0) return;
    SetActive(true);
    StartRoutine(KeepSorted());
}

Routine SameCharViewer::KeepSorted() {
    while (true) {
        std::vector<Ref<Node>> rows = SameCharVIewrGrid->GetNode().Children();
        std::ranges::sort(rows, {}, FighterX);
        // Places are handed out in rising order from a separate list, so moving a row does not
        // disturb the walk.
        for (int place = 0; place < std::ssize(rows); ++place) rows[place]->SetSiblingIndex(place);
        SameCharVIewrGrid->Reposition();
        co_await Seconds(kSecondsBetweenSorts);
    }
}

}  // namespace velmora
