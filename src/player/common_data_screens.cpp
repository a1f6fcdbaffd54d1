/*
 * Turns the player's state into what the screens show: red dots in the lobby, the offer to visit
 * the shop when money runs short, and label styles. Each dot check asks a rule for a yes or no and
 * passes it to ShowDot, which does nothing outside the lobby. The shop offers share one message
 * box and differ in their question and in the MoneyManager method that a yes calls.
 */
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/ui/label.h"
#include "lobby/menu_manager.h"
#include "player/common_data.h"
#include "player/money_manager.h"
#include "player/red_dot_rules.h"
#include "tables/rows/reward.h"

namespace velmora::CommonData {
namespace {

struct LabelColors {
    uint32_t text;
    uint32_t outline;
};

// Marks a style without an outline colour of its own. As a colour it would be fully transparent
// black, so no style can ask for that one.
constexpr uint32_t kKeepsItsOutline = 0;
constexpr float kOutlineWidth = 4;
/// By LabelSize, and by LabelType.
constexpr std::array<float, 4> kFontSizes{36, 42, 54, 64};
// Indexed by the enum's value, so the rows must stay in the order of LabelType, and a new type
// needs a row at the same place.
constexpr std::array<LabelColors, 11> kLabelColors{{
    {0xFFFFFFFF, 0x1C333EFF},        // Normal
    {0xFFE612FF, 0x331300FF},        // Point
    {0xBCBCBCFF, 0x202020FF},        // Disable
    {0xE5BFBFFF, 0x3E1C1CFF},        // TabNormal
    {0xFFFFFFFF, 0x3E1C1CFF},        // TabPoint
    {0x54443BFF, kKeepsItsOutline},  // Info
    {0x662D0AFF, kKeepsItsOutline},  // Title
    {0x48D6FFFF, 0x070046FF},        // Mana
    {0x36FF00FF, 0x1C333EFF},        // Point2
    {0xE6DBD4FF, 0x311D23FF},        // Cost
    {0xFF4747FF, 0x331300FF},        // Disable2
}};

// Takes a pointer to the member, so the node is looked up only after the lobby menu is known to
// exist. A node that is not set is passed over.
void ShowDot(Ref<Node> MenuManager::* dot, bool isShown) {
    if (!MenuManager::instance) return;
    if (const Ref<Node> node = *MenuManager::instance.*dot) node->SetActive(isShown);
}

void OfferShop(const std::string& question, void (MoneyManager::*openShop)()) {
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, question, {}, PopupMsgBoxType::twoButton,
                                  [openShop](bool isOk) {
                                      // Runs when the player answers, so MoneyManager is looked up
                                      // then and not when the box opens.
                                      if (isOk) (*MoneyManager::instance.*openShop)();
                                  });
}

}  // namespace

void CheckCharUpgradeable() {
    // Asked once, so that the three dots always agree.
    const bool canEnhance = CanEnhanceAnyHero();
    ShowDot(&MenuManager::charUpgradeableTickerObj, canEnhance);
    ShowDot(&MenuManager::charUpgradeableTicker2Obj, canEnhance);
    ShowDot(&MenuManager::charUpgradeableTicker3Obj, canEnhance);
}

void CheckDailyReward() {
    ShowDot(&MenuManager::dailyRewardTickerObj, HasDailyRewardWaiting());
}

void CheckFreeProducts() {
    ShowDot(&MenuManager::chestShopFreeTickerObj, HoldsHeroChest());
    ShowDot(&MenuManager::packageShopFreeTickerObj, HasFreeDailyOffer());
}

void CheckAdReward() {
    ShowDot(&MenuManager::adTickerObj, HasAdBonusWaiting());
}

void ShowPopupNotEnoughMoney(PurchaseType type) {
    if (type == PurchaseType::Gold) ShowPopupNotEnoughMoneyByGold();
    if (type == PurchaseType::Cash) ShowPopupNotEnoughMoneyByCash();
}

void ShowPopupNotEnoughMoneyByGold() {
    OfferShop(Tr("UICommon/MS_GOTOSTORE_GOLD"), &MoneyManager::OnGoldPlusButtonClick);
}

void ShowPopupNotEnoughMoneyByCash() {
    OfferShop(Tr("UICommon/MS_GOTOSTORE_GEM"), &MoneyManager::OnCashPlusButtonClick);
}

void ChangeLabel(Ref<Label> label, LabelSize size, LabelType type, bool isStroke) {
    // A value outside the enum, negative ones included, becomes an index past the table and leaves
    // the font size as it is.
    if (const auto index = static_cast<size_t>(size); index < kFontSizes.size()) label->SetFontSize(kFontSizes[index]);

    // Read before anything changes, because Info and Title keep the outline that the label already
    // has.
    bool hasOutline = label->outlineWidth > 0;
    if (const auto index = static_cast<size_t>(type); index < kLabelColors.size()) {
        const auto [text, outline] = kLabelColors[index];
        label->color = Color::FromRgba(text);
        if (outline != kKeepsItsOutline) {
            label->outlineColor = Color::FromRgba(outline);
            hasOutline = true;
        }
    }
    // Without `isStroke` the width drops to 0. A later Info or Title then finds no outline to
    // keep, while the other types bring it back.
    label->outlineWidth = hasOutline && isStroke ? kOutlineWidth : 0;
}

}  // namespace velmora::CommonData
