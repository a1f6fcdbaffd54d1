// The root of the lobby. The lobby shares its scene with the battle, so it is parked off screen while one runs. It
// opens the lobby's screens, starts battles and comes back from them, and at each entry rolls the day over and
// refreshes the red dots. The screens themselves are reached through their own `instance`.
#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/instance.h"

namespace velmora {

class Image;
class TextInput;

class MenuManager : public SingleInstance<MenuManager> {
public:
    /// The lobby, and not a battle, is the active screen.
    bool IsMenu = true;
    /// The fail screen's video retry has been taken since the last win or return to the lobby.
    bool IsAdRetry = false;
    /// The video's reward was granted in this run. Nothing reads it.
    bool IsFirstYoutube = false;
    /// Opens every stage, and the fighters' debug panels. Nothing turns it on.
    bool IsAdmin() const { return _isAdmin; }

    Ref<Image> bgMenuSprite;
    Ref<Node> pvpLockSpriteObj;
    /// The red dots, which CommonData switches.
    Ref<Node> charUpgradeableTickerObj, charUpgradeableTicker2Obj, charUpgradeableTicker3Obj, dailyRewardTickerObj,
        packageShopFreeTickerObj, chestShopFreeTickerObj, adTickerObj;

    void HideMenuManager() { SetShown(false); }
    /// Sets the lobby up at once, and a second later moves it in and `go` out.
    void ShowMenuManager(Ref<Node> go);
    /// The whole way back from a battle: the transition screen, an empty field, the lobby, its figures and its music.
    void ReturnFromBattle();
    /// Shows the transition screen, and half a second later leaves the lobby for the matched opponent.
    void PvPStart();
    /// Swaps the lobby for the battle screen and forgets the cached stats; the caller then starts the battle.
    void LeaveForBattle();

    /// Refreshes the missions' red dot.
    void MissionCheck();
    /// Shows the arrows to the first battle, and the badges of the one-time rewards, for as long as they apply.
    void ShowHints();
    void HidePlatformMenus();
    /// What shop and reward gold is multiplied by.
    static int GetBestStageGoldValue();

    void ShowStageInfo();
    void ShowCharSetting();
    void ShowLaboratory();
    /// Opens the promotional video; the first visit earns gems.
    void OnYouTubeButtonClick();
    /// Hands the store its products and, when online, starts it.
    void InitIAP();

private:
    void OnStart() override { StartRoutine(StartUp()); }
    Routine StartUp();
    void InitMenu();
    Routine _InitMenu();
    void DailyCheck();
    void SetShown(bool isShown);
    Routine SetMenuPosition(Ref<Node> go);
    Routine _DelayedTestStart();

    void ShowDailyReward();
    void ShowMission();
    void ShowSetting();

    // The service buttons, in menu_services.cpp.
    void ShowPvPChannel();
    Routine StartProcessPvPEntry();
    void ShowShop_Money();
    void ShowShop_Package();
    void ShowShop_Chest();
    void OnShowPlatformUI();
    void OnShowPlatformAchieve();
    void OnShowPlatformLeaderBoard();
    void OnShareButtonClick();

    // The hidden test panel, and handlers that no button has; in lobby_unused.cpp.
    void BattleStart();
    void GetTestMoney();
    void GetTestAllChar();
    void ResetGameData();
    void GoGacha();
    void NoneBtn();
    void ShowTarvonelMoreGames() {}
    void OnGetAdCashButtonClick() {}

    Ref<Node> LobbyCharManagerObj, BgSpriteObj, GachaManagerObj, MenuTestButtonsParentObj;
    /// The game services of the two phone platforms. Only the first group is ever shown.
    Ref<Node> googleConetentsObj, googleSubMenuObj, iosContentsObj, iosSubMenuObj;
    Ref<Node> startArrowObj1, startArrowObj2, startArrowObj3, YouTubeRewardObj, shareRewardObj;
    Ref<TextInput> stageInput, GoldInput, CashInput;
    bool _isAdmin = false;
};

}  // namespace velmora
