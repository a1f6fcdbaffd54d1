/*
 * Fills one sheet with either leaderboards or achievements, as rows of a pooled list. OnLoad hands
 * the platform two presenters; when one of them is called with data, the sheet opens itself under
 * the matching title, empties the list and adds its rows. Both screens share that list and the
 * title, so the one shown last replaces the other. Closing empties the list, takes the sheet off
 * the popup stack and hides it.
 */
#include "online/game_services_sheet.h"

#include "core/list_helper.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "heroes/pooled_list.h"
#include "online/pvp_rules.h"
#include "platform/services.h"
#include "tables/achieve_table.h"

namespace velmora {

VELMORA_COMPONENT(GameServicesRow, iconSprite, markSprite, nameLabel, detailLabel, valueLabel);
VELMORA_COMPONENT(GameServicesSheet, titleLabel, accountLabel, list, OnCloseButtonClick);

void GameServicesRow::Show(std::string_view sprite, std::string name, std::string detail, std::string value) {
    iconSprite->SetSprite(sprite);
    // A pooled row may last have served a locked achievement, so the grey and the mark are reset
    // for plain rows such as scores.
    iconSprite->grey = false;
    markSprite->SetActive(false);
    nameLabel->SetText(std::move(name));
    detailLabel->SetText(std::move(detail));
    valueLabel->SetText(std::move(value));
}

void GameServicesRow::ShowUnlocked(bool isUnlocked) {
    iconSprite->grey = !isUnlocked;
    markSprite->SetActive(true);
    markSprite->SetSprite(isUnlocked ? "ico_tick" : "ico_lock");
}

void GameServicesSheet::OnLoad() {
    platform::Current().leaderboards.SetPresenter([](const auto& boards) {
        // The lambdas hold no pointer to the sheet: each looks the instance up when it is called,
        // and the data is dropped if there is none.
        if (instance) instance->ShowLeaderboards(boards);
    });
    platform::Current().achievements.SetPresenter([](const auto& unlocked) {
        if (instance) instance->ShowAchievements(unlocked);
    });
}

void GameServicesSheet::ShowLeaderboards(const std::vector<platform::Leaderboard>& boards) {
    Open("UIEtc/SERVICES_Leaderboards");
    for (const platform::Leaderboard& board : boards) {
        // Only the board whose id equals the setting counts as PvP; any other gets the stage icon
        // and name.
        const bool isPvP = board.id == platform::Current().settings.Text("leaderboards.pvp");
        const char* sprite = isPvP ? "ico_pvp_n" : "ico_map_n";
        const std::string name = Tr(isPvP ? "UIEtc/SERVICES_PvPBoard" : "UIEtc/SERVICES_StageBoard");
        // A board without entries still gets one row that says so, and the loop below then adds
        // nothing. An entry of rank 3 reads "#3", two spaces, then the player's name.
        if (board.entries.empty()) AddRow().Show(sprite, name, Tr("UIEtc/SERVICES_NoScore"), {});
        for (const platform::LeaderboardEntry& entry : board.entries) {
            AddRow().Show(sprite, name, Format("#{0}  {1}", entry.rank, DisplayName(entry.playerName)),
                          ToText(entry.score));
        }
    }
}

void GameServicesSheet::ShowAchievements(const std::vector<std::string>& unlocked) {
    Open("UIEtc/SERVICES_Achievements");
    for (const AchieveGroup& group : AchieveTable::instance->tableList) {
        const std::string key = ToText(group.Group);
        for (const AchieveInfo& goal : group.PlatformAchieveInfoList) {
            GameServicesRow& row = AddRow();
            row.Show(Format("img_Achieve_{0}_n", EnumName(goal.AchieveType)), Tr("AchieveName/" + key, goal.SubIndex),
                     Tr("AchieveDesc/" + key, goal.AchieveClearValue), {});
            // This has to follow Show, which clears the grey and hides the mark.
            row.ShowUnlocked(ListHelper::Contains(unlocked, goal.GooglePlayAchieveId));
        }
    }
}

void GameServicesSheet::Open(std::string_view titleKey) {
    // The stack brings the back key, but would deal out a popup's depth.
    Panel& panel = *GetNode().Get<Panel>();
    const int depth = panel.depth;
    SetActive(true);
    PopupManager::instance->PushPopupStack(NodeRef());
    panel.depth = depth;
    PopIn(NodeRef());
    titleLabel->SetTextKey(titleKey);
    // A guest may look at a public board, and has no account to name.
    const std::string player = platform::Current().account.PlayerName();
    accountLabel->SetActive(!player.empty());
    accountLabel->SetText(Tr("UIEtc/SERVICES_LocalAccount", DisplayName(player)));
    // The sheet may be opened again without having been closed, so old rows go here. Callers must
    // add theirs only after Open.
    list->Clear();
}

GameServicesRow& GameServicesSheet::AddRow() {
    return *list->Add<GameServicesRow>("GameServicesRow");
}

void GameServicesSheet::OnCloseButtonClick() {
    list->Clear();
    PopupManager::instance->RemoveFromPopupStack(NodeRef());
    SetActive(false);
}

}  // namespace velmora
