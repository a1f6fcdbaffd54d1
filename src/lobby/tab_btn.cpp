/*
 * Restyles all tabs under one parent node together, so that the one selected looks chosen and the
 * others closed; children without a TabBtn are passed over, and no state is kept about the choice.
 */
#include "lobby/tab_btn.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {

VELMORA_COMPONENT(TabBtn, nameLabel, tabSprite, isInitTab, OnClick);

void TabBtn::SelectTab(LabelSize captionSize) {
    for (const Ref<Node>& sibling : GetNode().Parent()->Children()) {
        if (const auto tab = sibling->Get<TabBtn>()) tab->ShowChosen(tab == this, captionSize);
    }
}

void TabBtn::ShowChosen(bool isChosen, LabelSize captionSize) {
    tabSprite->SetSprite(isChosen ? "btn_tab_01" : "btn_tab_02_n");
    CommonData::ChangeLabel(nameLabel, captionSize, isChosen ? LabelType::TabPoint : LabelType::TabNormal, isChosen);
}

}  // namespace velmora
