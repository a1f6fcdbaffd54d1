/*
 * Shows the online and consent popups, all by the same path. The component is looked up on the
 * popup's node, Open takes that node and the close callback, and what Open returns is handed to
 * the component's init method. Init therefore runs only after Open has returned. The callback is
 * moved into Open, so a method has no use of it afterwards.
 */
#include "core/popups/popup_manager.h"
#include "core/popups/popup_manager_for_title.h"
#include "online/consent_popups.h"
#include "online/popup_ad_cash.h"
#include "online/popup_coupon.h"
#include "online/popup_inquire.h"
#include "online/popup_pvp_channel.h"
#include "online/popup_pvp_detail.h"
#include "online/popup_pvp_load_maching.h"
#include "online/popup_pvp_mach.h"
#include "online/popup_pvp_reward.h"

namespace velmora {

void PopupManager::ShowPopupPvPChannel(CloseCallback callback) {
    popupPvPChannelObj->Get<PopupPvpChannel>()->Init(Open(popupPvPChannelObj, std::move(callback)));
}

void PopupManager::ShowPopupPvPLoadMaching(bool isReMach, CloseCallback callback) {
    popupPvPLoadMachingObj->Get<PopupPvpLoadMaching>()->Init(isReMach,
                                                             Open(popupPvPLoadMachingObj, std::move(callback)));
}

// The id is cast to PvPChannelId with no range check, so the caller must pass a number that stands
// for one of its channels.
void PopupManager::ShowPopupPvPReward(int id, CloseCallback callback) {
    popupPvPRewardObj->Get<PopupPvpReward>()->Init(static_cast<PvPChannelId>(id),
                                                   Open(popupPvPRewardObj, std::move(callback)));
}

void PopupManager::ShowPopupPvPMach(CloseCallback callback) {
    popupPvPMachObj->Get<PopupPvpMach>()->Init(Open(popupPvPMachObj, std::move(callback)));
}

void PopupManager::ShowPopupPvPDetail(bool isMe, CloseCallback callback) {
    popupPvPDetailObj->Get<PopupPvpDetail>()->Init(isMe, Open(popupPvPDetailObj, std::move(callback)));
}

void PopupManager::ShowPopupCouponFromSetting(CloseCallback callback) {
    popupCouponObj->Get<PopupCoupon>()->Init(Open(popupCouponObj, std::move(callback)));
}

// Shares popupCouponObj with ShowPopupCouponFromSetting. Only the init method differs: this one
// passes the coupon number along.
void PopupManager::ShowPopupCouponFromLobby(const std::string& couponNumber, CloseCallback callback) {
    popupCouponObj->Get<PopupCoupon>()->InitWithCoupon(couponNumber, Open(popupCouponObj, std::move(callback)));
}

void PopupManager::ShowPopupAdCash(CloseCallback callback) {
    popupAdCash->Get<PopupAdCash>()->Init(Open(popupAdCash, std::move(callback)));
}

void PopupManager::ShowPopupInquire(CloseCallback callback) {
    popupInquire->Get<PopupInquire>()->Init(Open(popupInquire, std::move(callback)));
}

void PopupManager::ShowPopupGDPR_Tarvonel(GDPRPopupType type, CloseCallback callback) {
    popupGDPR_TarvonelObj->Get<PopupGDPR_Tarvonel>()->Init(type, Open(popupGDPR_TarvonelObj, std::move(callback)));
}

void PopupManagerForTitle::ShowPopupEULA_Tarvonel(CloseCallback callback) {
    popupEULAForTitle->Get<PopupEULA_Tarvonel>()->Init(Open(popupEULAForTitle, std::move(callback)));
}

// Uses the same component type as PopupManager's version, but on the title manager's own node. The
// title scene calls this one from AskConsent, where any answer but yes quits the game.
void PopupManagerForTitle::ShowPopupGDPR_Tarvonel(GDPRPopupType type, CloseCallback callback) {
    popupGDPRForTitle->Get<PopupGDPR_Tarvonel>()->Init(type, Open(popupGDPRForTitle, std::move(callback)));
}

}  // namespace velmora
