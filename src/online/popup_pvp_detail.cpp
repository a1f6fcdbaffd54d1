/*
 * Lists the research of one side of a match, with rows for the player read from GameData and rows
 * for the opponent from BattleManager. Both paths meet in AddRows, which walks the research table
 * and looks up what the side owns. The rows live in a pooled list that is emptied both before
 * filling and on closing.
 */
#include "online/popup_pvp_detail.h"

#include "battle/flow/battle_manager.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/pooled_list.h"
#include "heroes/research_rules.h"
#include "online/pvp_rules.h"
#include "player/game_data.h"
#include "tables/lab_buff_table.h"

namespace velmora {

VELMORA_COMPONENT(PvPDetailItem, nameLabel, valueLabel, buffSprite, charSprite, charBgSprite);
VELMORA_COMPONENT(PopupPvpDetail, list, titleLabel, OnCloseButtonClick);

void PvPDetailItem::SetPvPDetailItem(const LabBuffInfo& row, std::string name, std::string value) {
    nameLabel->SetText(std::move(name));
    valueLabel->SetText(std::move(value));
    const bool isLegend = row.BuffCat == BuffCat::Legend;
    charBgSprite->SetActive(isLegend);
    buffSprite->SetActive(!isLegend);
    // A legend has a character picture in place of a buff icon, so it returns before the icon name
    // is built from the first detail.
    if (isLegend) return charSprite->SetSprite(MyStrings::GetCharAtlasCharId(row.LegendCharId) + "_1");
    buffSprite->SetSprite(Format("img_LabBuff_{0}_n", EnumName(row.LabBuffDetailsInfoList.at(0).BuffType)));
}

void PopupPvpDetail::Init(bool isMe, CloseCallback callback) {
    BeginPopup(std::move(callback));
    // Without this, rows from an earlier opening would stay above the new ones.
    list->Clear();
    isMe ? ShowPopupPvpDetailByMe() : ShowPopupPvpDetailByOther();
}

void PopupPvpDetail::ShowPopupPvpDetailByMe() {
    titleLabel->SetTextKey("UIPvP/PvP_Detail_Mine");
    for (const BuffCat category : {BuffCat::Battle, BuffCat::Camp, BuffCat::Legend}) {
        AddRows(category, GameData::instance->LabBuffs(category));
    }
}

void PopupPvpDetail::ShowPopupPvpDetailByOther() {
    // Dereferenced without a test: an opponent must have been stored before this side is asked
    // for.
    const PvPUserInfo& opponent = *BattleManager::instance->otherPvPUserInfo;
    titleLabel->SetTextKey("UIPvP/PvP_Detail_Other");
    AddRows(BuffCat::Battle, opponent.labBattleBuffs);
    AddRows(BuffCat::Camp, opponent.labCampBuffs);
    AddRows(BuffCat::Legend, opponent.labLegendBuffs);
}

void PopupPvpDetail::AddRows(BuffCat category, const std::vector<LabUserBuffInfo>& owned) {
    const auto idOf = [](const LabUserBuffInfo& research) { return research.LabBuff.BuffId; };
    // Walking the table and not the owned list keeps the table's order for both sides, which makes
    // them easy to compare. With 12 battle rows and 3 of them owned, 12 are listed; with 8 legends
    // and 3 owned, only 3.
    for (const LabBuffInfo& row : LabBuffTable::instance->GetLabBuffInfoList(category)) {
        const LabUserBuffInfo* research = ListHelper::FindBy(owned, idOf, row.BuffId);
        if (!research && category == BuffCat::Legend) continue;
        // Owned research brings its own details, so its name text carries that value; otherwise
        // the table row fills in. Either must have at least one detail, or at() throws.
        const LabBuffDetailsInfo& detail = (research ? research->LabBuff : row).LabBuffDetailsInfoList.at(0);
        list->Add<PvPDetailItem>("PvPDetailItem")
            ->SetPvPDetailItem(row, Tr("LabBuffName/" + row.BuffId, detail.IncBuffValue),
                               research ? ResearchValueText(*research) : "0" + CheckValueType(detail.BuffType));
    }
}

void PopupPvpDetail::RemovePopupPvPDetail() {
    list->Clear();
}

void PopupPvpDetail::OnCloseButtonClick() {
    RemovePopupPvPDetail();
    EndPopup();
}

}  // namespace velmora
