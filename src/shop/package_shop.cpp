/*
 * Lists the packages, shows what each contains and how often it was bought, and sends a purchase
 * to the store. The count comes from the profile's BuyPackageShopItemList, which also decides
 * whether a package is sold out. A row stores its table entry first, and the price, count,
 * contents and purchase are all worked out from that copy. After a successful purchase the row
 * redraws its count and button.
 */
#include "shop/package_shop.h"

#include <algorithm>

#include "core/notice/simple_notice.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/lobby_actions.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "shop/chest_kind.h"
#include "shop/my_iap_manager.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

constexpr size_t kGemTile = 0;
constexpr size_t kGoldTile = 1;
constexpr size_t kFirstOtherTile = 2;

}  // namespace

VELMORA_COMPONENT(PackageShopManager_New, list);
VELMORA_COMPONENT(PackageRewardItem, rewardSprite, rewardValueLabel);
VELMORA_COMPONENT(PackageShopItem_P, card, packageSprite, nameLabel, buyCountLabel, limitPivot, contentsGrid,
                  contentsHeight, packageRewardItems, purchaseButton, purchaseSprite, purchaseLabel, Buy);

// The list holds an id once per purchase: with A, B, A in it, package A was bought twice.
int TimesBought(const GD_UserInfo& profile, const PackageShopInfo& package) {
    return static_cast<int>(std::ranges::count(profile.BuyPackageShopItemList, package.PackageShopId));
}

// A limit of 0 means no limit. With a limit of 2, the second purchase sells the package out.
bool IsSoldOut(const GD_UserInfo& profile, const PackageShopInfo& package) {
    return package.LimitedCount != 0 && TimesBought(profile, package) >= package.LimitedCount;
}

void PackageShopManager_New::InitPackageShop() {
    CalcMonth();
    Build("PackageShopItem_P", PackageShopTable::instance->packageShopList, &PackageShopItem_P::SetPackageShopPItem);
}

void PackageShopManager_New::CalcMonth() {
    const int month = MyDeviceTime::DateTimeNow().Month();
    if (month != PPManager::GetUserCurrentMonth()) PPManager::SetUserCurrentMonth(month);
}

void PackageRewardItem::SetPackageRewardItem(const RewardListItem& item) {
    // Chests are recognised by the name of the reward type, so the enumerator and the chest kind
    // have to be spelled alike.
    if (const ChestKind* chest = FindChestKind(EnumName(item.RewardType))) {
        rewardSprite->SetSprite(chest->smallPicture);
        rewardValueLabel->SetText(Format("x{0}", item.RewardValue));
    } else if (item.RewardType == RewardType::Gold) {
        rewardSprite->SetSprite("ico_gold_n");
        // Gold is shown scaled, while gems and chests show the table's own number.
        rewardValueLabel->SetText(std::to_string(ScaledGold(item.RewardValue)));
    } else if (item.RewardType == RewardType::Cash) {
        rewardSprite->SetSprite("ico_gem_n");
        rewardValueLabel->SetText(std::to_string(item.RewardValue));
    }
}

void PackageShopItem_P::SetPackageShopPItem(const PackageShopInfo& info) {
    _packageShopInfo = info;
    const GoodsLook look = LookOf(info);
    card->SetTier(look.cardTier);
    packageSprite->SetSprite(look.picture);
    nameLabel->SetText(look.name);
    if (info.PurchaseType == PurchaseType::IAP) {
        ShowPrice(MyIAPManager::instance->GetLocalizedPriceString(info.GoogleStoreId));
    } else {
        ShowPriceIn(info.PurchaseType, info.Use);
    }
    // A package without a limit has no count to show.
    limitPivot->SetActive(info.LimitedCount != 0);
    ShowPurchaseCount();
    ShowContents();
}

void PackageShopItem_P::Buy() {
    if (!ClickIfOnline()) return;
    // Checked again on the click, against the profile as it is now, and answered with a notice.
    if (IsSoldOut(GameData::instance->userInfo, _packageShopInfo)) {
        return SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::PurchaseLimit);
    }
    // The store answers later, when the row may already have been removed.
    BuyFromStore(_packageShopInfo.GoogleStoreId, [self = Ref(this)] {
        if (self) self->ShowPurchaseCount();
    });
}

void PackageShopItem_P::ShowContents() {
    // Hides what an earlier entry left, since the loop below turns on just the tiles it fills.
    for (const Ref<PackageRewardItem>& tile : packageRewardItems) tile->SetActive(false);
    const auto show = [this](size_t place, const RewardListItem& item) {
        // The checked access comes first, so a package with more kinds of other goods than there
        // are tiles stops here and not at the plain index below.
        packageRewardItems.at(place)->SetPackageRewardItem(item);
        packageRewardItems[place]->SetActive(true);
    };
    // The gems of every slot share one tile, and so does the gold, with the sum that the grant adds.
    RewardListItem gems{RewardType::Cash}, gold{RewardType::Gold};
    size_t nextOther = kFirstOtherTile;
    // For gems 100, a chest, gems 50 and gold 10, the gem tile shows 100 and then 150, the chest
    // takes tile 2 and the gold tile 1. Other goods are not added up: each slot gets the next
    // tile.
    for (const RewardListItem& item : _packageShopInfo.RewardList) {
        switch (item.RewardType) {
            case RewardType::None: break;
            case RewardType::Cash: show(kGemTile, gems = {gems.RewardType, gems.RewardValue + item.RewardValue}); break;
            case RewardType::Gold:
                show(kGoldTile, gold = {gold.RewardType, gold.RewardValue + item.RewardValue});
                break;
            default: show(nextOther++, item);
        }
    }
    // Laid out first, so that the bounds measured next are those of the tiles just shown.
    contentsGrid->Reposition();
    const float height = contentsGrid->CellBounds().max.y - contentsGrid->CellBounds().min.y;
    // Shrinks contents that are too tall and never enlarges them: with room for 200, a height of
    // 250 gives 0.8 and a height of 100 gives 1. contentsHeight has to be above 0, which also
    // keeps the divisor above 0 when no tile is shown.
    contentsGrid->GetNode().SetLocalScale(contentsHeight / std::max(height, contentsHeight));
}

// Called when the row is filled and again after a purchase, so the count and the button change
// together.
void PackageShopItem_P::ShowPurchaseCount() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    buyCountLabel->SetText(Format("{0}/{1}", TimesBought(profile, _packageShopInfo), _packageShopInfo.LimitedCount));
    ShowAvailable(!IsSoldOut(profile, _packageShopInfo), "btn_06_n");
}

}  // namespace velmora
