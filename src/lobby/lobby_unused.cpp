/*
 * Holds the handlers of the lobby's test panel and a few small widgets. The panel's handlers write
 * straight into the shared GameData profile and hero list, or into BattleManager's PvP opponent,
 * and then ask the managers that show or cache those values to refresh. The methods of
 * MenuManager, StageInfoManager and LobbyCharBase defined here belong to classes whose other
 * methods live elsewhere, so a change to their state has to be checked there too.
 */
#include "lobby/lobby_unused.h"

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "core/utils/my_utils.h"
#include "engine/base/strings.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "heroes/char_setting_manager.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/lobby_figure.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_info_manager.h"
#include "online/pvp_user_info.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_local_data_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

constexpr int kTestCopies = 9999999;

/// False when the field holds a text that is no number.
bool AddTyped(int& balance, const TextInput& field) {
    // An empty field counts as 0 and succeeds, so a box can be left blank. A text that does not
    // parse leaves the balance as it was.
    const std::optional<int> amount = field.Value().empty() ? 0 : TryParseInt(field.Value());
    if (amount) AddToBalance(balance, *amount);
    return amount.has_value();
}

}  // namespace

VELMORA_COMPONENT(MenuContents, testLabel, SaveLabel, GameDataSave, TestCreatePvPDummy);
VELMORA_COMPONENT(LobbyBgScale, bgImage);
VELMORA_COMPONENT(GoMenuButton, GoMenu);
VELMORA_COMPONENT(LangChangeBtn, langCode, ChangeLanguage);
VELMORA_COMPONENT(TestSortBtn, type, TestSort);
VELMORA_COMPONENT(TestEvent, OnPress);
VELMORA_COMPONENT(TestEvent2, OnPress);
VELMORA_COMPONENT(ChapterSpReward, charMiniItem, genericReward);

void MenuManager::BattleStart() {
    // Text that does not parse becomes 0, which the range check below turns away before anything
    // has changed.
    const int stage = TryParseInt(stageInput->Value()).value_or(0);
    if (stage < 1 || stage > CommonTable::instance->MaxStage) return;
    // StartStageBattle takes no argument, so the chosen stage is put into the profile before it is
    // called.
    GameData::instance->userInfo.CurrStage = stage;
    LeaveForBattle();
    BattleManager::instance->StartStageBattle();
}

void MenuManager::GetTestMoney() {
    GD_UserInfo& profile = GameData::instance->userInfo;
    // Cash is tried once the gold field has parsed: with letters in the gold field, neither
    // balance changes.
    if (AddTyped(profile.Gold, *GoldInput)) AddTyped(profile.FreeCash, *CashInput);
    MoneyManager::instance->UpdateMoney();
}

void MenuManager::GetTestAllChar() {
    GameData& data = *GameData::instance;
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        // Heroes already owned keep their entry and their progress, and pressing the button again
        // adds no duplicates.
        if (data.IsExistGDCharFromCharId(row.CharId)) continue;
        data.charList.push_back(CharSettingManager::DefaultSetGDChar(row, kTestCopies, false));
    }
}

void MenuManager::ResetGameData() {
    _isAdmin = false;
    // The stored values go before the two loads, which therefore run against an emptied store. The
    // buffs, the money display and the figures are refreshed after the loads, once the new profile
    // and hero list are in place.
    PPManager::DeleteAll();
    MyLocalDataManager::Instance()->LoadCharList();
    MyLocalDataManager::Instance()->LoadUserInfo();
    GameMaster::instance->UpdateAllyBuffInfoList();
    MoneyManager::instance->UpdateMoney();
    LobbyCharManager::instance->ReSpawnLobbyChars();
}

void MenuManager::GoGacha() {
    // No scene has such a screen, and without one nothing would lead back to the lobby.
    if (!GachaManagerObj) return;
    MyUtils::MoveToShowPosX(GachaManagerObj);
    HideMenuManager();
}

void MenuManager::NoneBtn() {
    PlayClick();
}

StageInfo StageInfoManager::GetBestStage() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    StageInfo best = StageTable::instance->GetStageInfoSimple(profile.BestStage_Easy);
    for (const int stageNum : {profile.BestStage_Hard, profile.BestStage_Hell}) {
        const StageInfo& stage = StageTable::instance->GetStageInfoSimple(stageNum);
        if (stage.Chapter >= best.Chapter && stage.ChapterStageNum >= best.ChapterStageNum) best = stage;
    }
    return best;
}

Vec3 LobbyCharBase::GetHitPos() const {
    const Skeleton::Slot* hit = Figure().FindSlot("HitPos");
    // Unlike GetBuffPos, this uses the slot's x as well as its y. Without the slot the offset is
    // zero, which leaves the figure's own position, still moved by -1 in z.
    const Vec2 offset = hit ? Figure().SlotPosition(*hit) * Vec2(GetNode().LocalScale()) : Vec2(0);
    return GetNode().LocalPosition() + Vec3(offset, -1);
}

void LobbyBgScale::OnStart() {
    constexpr float kWideAspect = 1.7777778f, kSquarishAspect = 1.4222222f;
    const float aspect = Screen::Size().x / Screen::Size().y;
    // A 4:3 screen (1.33) gets 1.8 and a 16:10 one (1.6) gets 1.4. On a screen of 2:1 the value is
    // worked out but not applied, and the node keeps the scale it had.
    const float scale = aspect < kSquarishAspect ? 1.8f : 1.4f;
    if (aspect < kWideAspect) GetNode().SetLocalScale(Vec3(scale, scale, 1));
    bgImage->UseNativeSize();
}

void MenuContents::GameDataSave() {
    SaveLabel->SetText(MyLocalDataManager::SaveAll() ? "Save Done" : "Save Failed");
}

void MenuContents::TestCreatePvPDummy() {
    const auto research = [](const char* id, int level) {
        return LabUserBuffInfo{LabBuffTable::instance->GetLabBuff(id), level};
    };
    PvPUserInfo opponent;
    opponent.pvpPoint = 100;
    opponent.userName = "testboy";
    opponent.platformUserId = "testboy1234";
    opponent.charList = {
        CharSettingManager::DefaultSetGDChar(CharTable::instance->GetCharInfo("blueghost"), 30, false)};
    // The team is built from the hero list, so the list has to be filled first.
    opponent.pvpTeam = TeamOf(opponent.charList);
    opponent.labBattleBuffs = {research(MyStrings::battle_heaven_atk, 40), research(MyStrings::battle_heaven_hp, 40)};
    opponent.labLegendBuffs = {research("legend_E_donutchef", 10)};
    opponent.campUpgradeCount = 1;
    // The opponent is moved into shared ownership and must not be read through the local variable
    // afterwards.
    BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(std::move(opponent));
    GameMaster::instance->UpdateAllyBuffInfoList();
}

void GoMenuButton::GoMenu() {
    // Hands over the parent and not the button itself, because the whole view has to move off
    // screen.
    MenuManager::instance->ShowMenuManager(GetNode().Parent());
}

void LangChangeBtn::ChangeLanguage() {
    localization::SetLanguage(langCode);
}

void TestSortBtn::TestSort() {
    // Other sort types are ignored, and the roster stays as it is.
    if (type != SortType::Atk && type != SortType::Hp) return;
    CharSettingManager& roster = *CharSettingManager::instance;
    roster.SortType = type;
    // The entries are taken down and built again, after the new sort type is stored, so that they
    // come up in the new order.
    roster.DestroyChars();
    roster.ShowChars();
}

}  // namespace velmora
