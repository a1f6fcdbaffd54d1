/*
 * Builds a list of the places where a hero can be won, by searching the stage and chapter reward
 * tables for the hero's id. The capsule row comes first and is always there; matching stages and
 * chapter rewards follow in table order, so a hero found nowhere else has one row.
 */
#include "heroes/popup_char_get_info.h"

#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/pooled_list.h"
#include "tables/chapter_reward_table.h"
#include "tables/char_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

// None gives an empty word, so the sentence is built without a difficulty.
std::string DifficultyWord(DifficultyType difficulty) {
    return difficulty == DifficultyType::None ? "" : Tr(Format("UIStage/STAGE_TAB_{0}", EnumName(difficulty)));
}

}  // namespace

VELMORA_COMPONENT(CharGetInfoItem, imgSprite, descLabel);
VELMORA_COMPONENT(PopupCharGetInfo, rows, OnCloseButtonClick);

void CharGetInfoItem::SetCharGetInfoItemByCapsule(const CharInfo& row) {
    Show("img_capsule1_01_n", Tr("UIEtc/UNIT_GETFROM_Capsule", row.Chapter));
}

void CharGetInfoItem::SetCharGetInfoItemByStageClearReward(int chapter, int chapterStage, DifficultyType difficulty) {
    const std::string stage = Format("{0}-{1}", chapter, chapterStage);
    Show("ico_sword_n", Tr("UIEtc/UNIT_GETFROM_StageClear", stage, DifficultyWord(difficulty)));
}

void CharGetInfoItem::SetCharGetInfoItemByStarReward(int chapter, DifficultyType difficulty) {
    Show("ico_star_03", Tr("UIEtc/UNIT_GETFROM_CapterReward", chapter, DifficultyWord(difficulty)));
}

void CharGetInfoItem::Show(std::string_view icon, std::string text) {
    imgSprite->SetSprite(icon);
    descLabel->SetText(std::move(text));
}

void PopupCharGetInfo::Init(const CharInfo& row, CloseCallback callback) {
    BeginPopup(std::move(callback));
    ShowCharGetInfo(row);
}

void PopupCharGetInfo::ShowCharGetInfo(const CharInfo& row) {
    // The given row's id is turned into the id that the reward tables are compared with, and the
    // capsule's chapter is read from that id's own row, not from the one passed in.
    const std::string heroId = MyStrings::GetAnimCharId(row.CharId);
    const auto addRow = [this] { return rows->Add<CharGetInfoItem>("CharGetInfoItem"); };
    // Showing another hero must not add to the last one's rows.
    rows->Clear();
    addRow()->SetCharGetInfoItemByCapsule(CharTable::instance->GetCharInfo(heroId));
    for (const StageInfo& stage : StageTable::instance->tableList) {
        // A hero can be the reward of several stages, so the search goes on after a match.
        if (stage.SpRewardValue != heroId) continue;
        addRow()->SetCharGetInfoItemByStageClearReward(stage.Chapter, stage.ChapterStageNum, stage.DifficultyType);
    }
    for (const ChapterRewardInfo& reward : ChapterRewardTable::instance->chapterRewardList) {
        if (reward.RewardValue == heroId)
            addRow()->SetCharGetInfoItemByStarReward(reward.Chapter, reward.DifficultyType);
    }
}

void PopupCharGetInfo::DestroyMe() {
    // The rows go back to the pool before the popup ends.
    rows->Clear();
    EndPopup();
}

}  // namespace velmora
