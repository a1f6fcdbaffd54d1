/*
 * Carries out the four upgrades, each on a copy of the selected hero's stored record. The grade's
 * rules make an offer, Accept reports a refusal, and only then is the copy changed and the price
 * taken. StoreUpgraded writes the copy back and refreshes what shows the hero, so a refused
 * upgrade has nothing to undo. Evolving and transcending share their last steps in
 * CompleteGemUpgrade.
 */
#include "app/game_master.h"
#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "heroes/char_detail.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "heroes/char_upgrade.h"
#include "heroes/neighbour_screens.h"
#include "heroes/stage_deck_char_item.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "tables/rows/achieve_info.h"
#include "tables/rows/daily_info.h"

namespace velmora {
namespace {

/// Tells the player what is missing, when it is not.
bool Accept(const UpgradeOffer& offer) {
    SimpleNotice& ticker = *SimpleNotice::instance;
    switch (offer.refusal) {
        case UpgradeRefusal::StageCap: ticker.AddNotice(Tr("NoticeTicker/MaxLvUpNotEnough")); break;
        case UpgradeRefusal::Gold: CommonData::ShowPopupNotEnoughMoney(PurchaseType::Gold); break;
        case UpgradeRefusal::Gems: CommonData::ShowPopupNotEnoughMoney(PurchaseType::Cash); break;
        case UpgradeRefusal::Copies: ticker.AddSimpleNotice(NoticeTickerType::CharNotEnough); break;
        case UpgradeRefusal::Enhance: ticker.AddSimpleNotice(NoticeTickerType::EnhanceNotEnough); break;
        // Neither of these shows a message.
        case UpgradeRefusal::AtCap:
        case UpgradeRefusal::None: break;
    }
    return offer.IsAllowed();
}

// Does not check the balance itself, so the offer must have been accepted before this is called.
void Pay(PurchaseType currency, int cost, std::string_view spendName) {
    GameData::instance->UseMoney(currency, cost);
    MoneyManager::instance->UpdateMoney();
    ReportSpend(spendName, currency, cost);
}

}  // namespace

void CharSettingManager::LevelUpChar() {
    std::optional<GD_Char> hero = SelectedHero();
    if (!hero) return;
    const int gold = GameData::instance->userInfo.Gold;
    const UpgradeOffer offer = RulesOf(*hero).LevelUp(*hero, CommonData::GetMaxLevelByStage(), gold);
    if (!Accept(offer)) return;

    ++hero->Level;
    // The offer was made before the level rose, so its cost is that of the step just taken: going
    // from level 10 to 11 costs what was offered at level 10.
    Pay(PurchaseType::Gold, offer.cost, "CharLvUp");
    StoreUpgraded(*hero, false);
    CommonData::CheckClearDailyMission(MissionType::CharLvUp);
    CommonData::CheckClearAchieve(AchieveType::CharLvUpAccu, 1);
    ++CharInfoManager::instance->PlusLevelCnt;
    PlayUiSound(UISoundType::sfx_level_up);
    CharDetail::instance->ShowLevelEff();
}

void CharSettingManager::EnhanceChar() {
    std::optional<GD_Char> hero = SelectedHero();
    if (!hero) return;
    const UpgradeOffer offer = RulesOf(*hero).Enhance(*hero);
    if (!Accept(offer)) return;

    ++hero->Enhance;
    // Copies are the price here and are kept in the hero's own record, so Pay is not involved.
    // With 12 copies and a cost of 5, 7 remain, saved together with the new enhancement.
    hero->Count -= offer.cost;
    StoreUpgraded(*hero, false);
    CommonData::CheckClearDailyMission(MissionType::CharEnhance);
    CommonData::CheckClearAchieve(AchieveType::CharEnhanceAccu, 1);
    ++CharInfoManager::instance->PlusEnhanceCnt;
    PlayUiSound(UISoundType::sfx_enhance);
    CharDetail::instance->ShowEnhanceEff();
}

void CharSettingManager::EvolveChar() {
    const std::optional<GD_Char> hero = SelectedHero();
    if (!hero) return;
    const UpgradeOffer offer = RulesOf(*hero).Evolve(*hero, GameData::instance->GetTotalCash());
    if (!Accept(offer)) return;

    // Evolved gives the new form as a separate record, and that record is what gets stored.
    CompleteGemUpgrade(Evolved(*hero), "CharEvolve", offer.cost, NoticeTickerType::EvolveUp);
}

void CharSettingManager::TranscendChar() {
    std::optional<GD_Char> hero = SelectedHero();
    if (!hero) return;
    const UpgradeOffer offer = RulesOf(*hero).Transcend(*hero, GameData::instance->GetTotalCash());
    if (!Accept(offer)) return;

    // Raised before the spend name is built, so the first transcendence, from 0 to 1, is reported
    // as CharTranscend_1.
    ++hero->Transcend;
    CompleteGemUpgrade(*hero, Format("CharTranscend_{0}", hero->Transcend), offer.cost, NoticeTickerType::TrancendUp);
}

void CharSettingManager::CompleteGemUpgrade(const GD_Char& hero, const std::string& spendName, int cost,
                                            NoticeTickerType line) {
    // Payment comes before the refresh of the upgrade rows, because they work out their offers
    // again from the gems that are left.
    Pay(PurchaseType::Cash, cost, spendName);
    StoreUpgraded(hero, true);
    CharUpgrade::instance->Refresh(hero);
    CharDetail::instance->ShowAscentEff();
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::CashUse, ToText(cost));
    SimpleNotice::instance->DelayedAddSimpleNotice(line);
}

// The card only tells which hero is meant. The record itself is fetched from GameData, so an
// upgrade starts from the stored values and not from what the card last showed. No selection, a
// node without a CharItem, an empty card and a hero not owned all give nullopt.
std::optional<GD_Char> CharSettingManager::SelectedHero() const {
    const Ref<CharItem> card = CurrentSelectChar ? CurrentSelectChar->Get<CharItem>() : Ref<CharItem>();
    if (!card || !card->IsHaveChar() || !IsOwned(card->GD_Char_r())) return std::nullopt;
    return GameData::instance->GetGDCharFromObjectId(card->GD_Char_r().objectId);
}

// The hero's buffs can reach the whole team, so they are rebuilt before anything is shown.
void CharSettingManager::StoreUpgraded(const GD_Char& hero, bool isNewForm) {
    GameData::instance->SetGDChar(hero);
    GameMaster::instance->UpdateAllyBuffInfoList();
    UpdateCharList(hero);

    // Relies on CurrentSelectChar still being set, which SelectedHero has established for the
    // callers.
    CurrentSelectChar->Get<CharItem>()->SetHaveCharItem(hero);
    // Found only when the selected card sits inside a stage preparation card, which then has to
    // show the new record too.
    if (const auto stageCard = CurrentSelectChar->GetInParents<StageDeckCharItem>())
        stageCard->SetStageDeckCharItem(hero);

    CharInfoManager& screen = *CharInfoManager::instance;
    // Replaced before CheckUpgradeable, which is handed no hero. The transcend rows also read this
    // copy to tell which step is next.
    screen.gd_Char = hero;
    screen.CheckUpgradeable();
    CharDetail::instance->SetCharDetail(hero);
    RefreshTeamPowers(isNewForm);
}

void CharSettingManager::RefreshTeamPowers(bool withCardPowers) {
    // An upgrade can be made from the stage preparation with the roster closed, so the roster's
    // own powers are touched only while it is active.
    if (_isCharSettingManagerActive) {
        if (withCardPowers) UpdateAllCharPower();
        UpdateTeamPower();
    }
    RefreshPreparedPowers(withCardPowers);
}

}  // namespace velmora
