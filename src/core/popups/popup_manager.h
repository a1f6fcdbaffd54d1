// The popup hub of the main scene: the stack of open popups, the loading blocker, the message boxes, one opener for
// each popup, and the back key. The openers and the back key know every screen, so they are defined in app/popups/.
// Any callback may be left out.
#pragma once

#include "core/popups/message_box_types.h"
#include "core/popups/popup_stack.h"

namespace velmora {

class ChestShopItem;
struct CharInfo;
struct GD_Char;
enum class ChestBoxInfoType : int;
enum class GDPRPopupType : int;
enum class PopupCharInfoType : int;
enum class PopupLaboratoryType : int;
enum class ShopTabType : int;
enum class StarTimeRewardType : int;

class PopupManager : public SingleInstance<PopupManager>, public PopupStack {
public:
    /// While the blocker shows, it swallows touches and the back key closes nothing.
    void ShowLoading();
    void HideLoading();
    bool IsLoading() const { return popupLoading && popupLoading->ActiveInHierarchy(); }
    static void ApplyPopupScaleEff(Ref<Node> go) { PopIn(go); }

    // Message boxes. They also work in the title scene. An empty `desc2`, `yesString` or `noString` means none.
    static void ShowPopupMsgBox(MsgBoxTitleType titleType, const std::string& desc1, const std::string& desc2 = {},
                                PopupMsgBoxType type = PopupMsgBoxType::oneButton, CloseCallback callback = {},
                                const std::string& yesString = {}, const std::string& noString = {});
    static void ShowPopupMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2 = {},
                                PopupMsgBoxType type = PopupMsgBoxType::oneButton, CloseCallback callback = {});
    static void ShowPopupMsgBoxRedButton(const std::string& title, const std::string& desc1, const std::string& desc2,
                                         bool isEscapeClose, const std::string& redButtonTitle, CloseCallback callback);
    static void ShowPopupInternetUnconnection();

    // Heroes and laboratory.
    void ShowCharSettingManager(CloseCallback callback = {});
    void ShowCharInfoManager(PopupCharInfoType type, const GD_Char& gd_char, CloseCallback callback = {});
    void ShowPopupNewChar(const GD_Char& gd_char, CloseCallback callback = {});
    void ShowLaboratoryManager(CloseCallback callback, PopupLaboratoryType type);
    /// Answers true when the player chose to buy the same chest again.
    void ShowGetChestChars(const ChestShopItem& chestShopItem, CloseCallback callback = {});
    void ShowPopupAdLabBuffLevelUpObj(Ref<Node> labObj, CloseCallback callback = {});
    void ShowpopupCampLevelUpDescObj(CloseCallback callback = {});
    void ShowPopupCharGetInfo(const CharInfo& charInfo, CloseCallback callback = {});

    // Lobby and stages.
    void ShowSettingManager(CloseCallback callback = {});
    void ShowDailyRewardManager(CloseCallback callback = {});
    void ShowMissionManager(CloseCallback callback = {});
    void ShowStageInfoManager(CloseCallback callback = {});
    void ShowStageCharInfoManager(CloseCallback callback = {});
    void ShowpopupStarInfoObj(StarTimeRewardType type, CloseCallback callback = {});
    void ShowPopupLanguage(CloseCallback callback = {});
    void ShowPopupCredit(CloseCallback callback = {});
    void ShowPopupHelp(CloseCallback callback = {});

    // Online services and PvP.
    void ShowPopupPvPChannel(CloseCallback callback = {});
    void ShowPopupPvPLoadMaching(bool isReMach, CloseCallback callback = {});
    void ShowPopupPvPReward(int id, CloseCallback callback = {});
    void ShowPopupPvPMach(CloseCallback callback = {});
    void ShowPopupPvPDetail(bool isMe, CloseCallback callback = {});
    void ShowPopupCouponFromSetting(CloseCallback callback = {});
    void ShowPopupCouponFromLobby(const std::string& couponNumber, CloseCallback callback = {});
    void ShowPopupAdCash(CloseCallback callback = {});
    void ShowPopupInquire(CloseCallback callback = {});
    void ShowPopupGDPR_Tarvonel(GDPRPopupType type, CloseCallback callback = {});

    // Shops.
    void ShowShopManager_Money(ShopTabType type, CloseCallback callback = {});
    void ShowShopManager_Package(ShopTabType type, CloseCallback callback = {});
    void ShowShopManager_Chest(ShopTabType type, CloseCallback callback = {});
    void ShowpopupChestBoxDescObj(CloseCallback callback, ChestBoxInfoType type);

    // Nothing in the game calls these.
    void ShowShopManager(ShopTabType type, CloseCallback callback = {});
    void ShowTarvnelMoreGames(CloseCallback callback = {});
    void ShowTarvonelCrossPromotion(CloseCallback callback = {});
    void ShowMyWebView(CloseCallback callback = {});
    void ShowPoupAdminMode() {}
    static void ShowPopupNetworkMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2,
                                       PopupMsgBoxType type, CloseCallback callback);
    static void ShowPopupErrMsgBox(const std::string& title, const std::string& desc1, const std::string& desc2,
                                   PopupMsgBoxType type, CloseCallback callback);
    static void HideShowPopupMsgBoxRedButton();
    static void ShowPopupMsgBoxCashNotEnough();
    static void ShowPopupMsgBoxOrbNotEnough();
    static void ShowPopupMsgBoxErrorServerGetConfig(std::function<void()> onClose);
    static void ShowPopupMsgBoxServerMaintenance(std::function<void()> onClose);
    static void ShowPopupMsgBoxNewVersionExist(std::function<void()> onClose);
    static void ShowPopupMsgBoxGuestCantBuyIAP(CloseCallback callback);

    Ref<Node> uiCameraTr, popupLoading;
    Ref<Node> charSettingManagerObj, charInfoManagerObj, popupNewCharObj, laboratoryManagerObj, getChestCharsObj,
        popupAdLabBuffLevelUpObj, popupCampLevelUpDescObj, popupCharGetInfoObj;
    Ref<Node> settingManagerObj, dailyRewardManagerObj, missionManagerObj, stageInfoManager, stageCharInfoManager,
        popupStarInfoObj, popupLanguage, popupCreditObj, popupHelp;
    Ref<Node> popupPvPChannelObj, popupPvPLoadMachingObj, popupPvPRewardObj, popupPvPMachObj, popupPvPDetailObj,
        popupCouponObj, popupAdCash, popupInquire, popupGDPR_TarvonelObj;
    Ref<Node> shopManager_MoneyObj, shopManager_PackageObj, shopManager_ChestObj, popupCestBoxDescObj, shopManagerObj,
        tarvonelMoreGamesObj, tarvonelCrossPromotionObj, myWebView;

private:
    void OnUpdate() override;
    void OnBackKey();

    /// Activates and stacks the popup, and gives the callback for its Init.
    CloseCallback Open(Ref<Node> go, CloseCallback callback) { return Enter(go, this, std::move(callback)); }
    /// Stacks the tagged box, if the scene has one, and calls `show` with it and the callback for its Init.
    template <class Box, class Show>
    static void OpenBox(std::string_view tag, CloseCallback callback, Show show);
};

}  // namespace velmora
