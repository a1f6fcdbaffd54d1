/*
 * Tests the shop's rules on the loaded tables and the player's profile, without any window. Each
 * test sets the profile's purses, lists or days, calls a rule and compares what it returned with
 * what it changed in the profile. Random draws are checked by repetition, either against
 * statistical bounds or by collecting the distinct results.
 */
#include <cmath>
#include <map>
#include <set>

#include "core/list_helper.h"
#include "engine/base/random.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "player/my_device_time.h"
#include "player/pp_manager.h"
#include "shop/chest_opening.h"
#include "shop/daily_shop_manager_new.h"
#include "shop/daily_shop_rules.h"
#include "shop/package_shop.h"
#include "shop/spend_types.h"
#include "support/tables_test.h"
#include "tables/char_table.h"
#include "tables/chest_shop_table.h"
#include "tables/daily_shop_table.h"

namespace velmora {
namespace {

class ShopRules : public test::TablesTest {
protected:
    // Bound while the fixture is built, so the base class must have created GameData by then.
    GD_UserInfo& profile = GameData::instance->userInfo;

    /// The heroes themselves count as one copy each.
    static int CopiesOwned() {
        int copies = 0;
        for (const GD_Char& hero : GameData::instance->charList) copies += hero.Count + 1;
        return copies;
    }
};

TEST_F(ShopRules, ChestDrawsMatchTheirTables) {
    constexpr int kOpenings = 4000;
    // The fixed seed makes the draws repeat, so the statistical bounds below cannot fail by chance
    // from run to run.
    Random::Seed(7);
    const int scale = GoldScale(profile);
    for (const ChestShopInfo& chest : ChestShopTable::instance->chestShopList) {
        SCOPED_TRACE(chest.ChestShopId);
        // Exactly the price of all openings. The total of 0 at the end then shows that each one
        // was paid for in full.
        profile.FreeCash = kOpenings * chest.Use;
        // A slot with a value of 0 draws nothing. The value of any other is the number of copies
        // that its hero comes in.
        const auto tickets = ListHelper::Where(chest.RewardList, [](auto item) { return item.RewardValue > 0; });
        int copiesInside = 0;
        for (const RewardListItem& ticket : tickets) copiesInside += ticket.RewardValue;

        const int copiesBefore = CopiesOwned();
        std::vector<std::map<std::string, int>> drawn(tickets.size());
        double goldSum = 0;
        for (int count = 0; count < kOpenings; ++count) {
            // Emptied each time, so that the purse afterwards equals the gold of this opening
            // alone.
            profile.Gold = 0;
            const ChestOpening opening = OpenChest(chest).value();
            ASSERT_EQ(opening.heroes.size(), tickets.size());
            ASSERT_EQ(opening.totalCopies, copiesInside);
            ASSERT_EQ(profile.Gold, opening.gold);
            ASSERT_GE(opening.gold, chest.MinRewardGold * scale);
            ASSERT_LE(opening.gold, chest.MaxRewardGold * scale);
            goldSum += opening.gold;
            for (size_t index = 0; index < tickets.size(); ++index) ++drawn[index][opening.heroes[index].CharId];
        }
        EXPECT_EQ(GameData::instance->GetTotalCash(), 0);
        EXPECT_EQ(CopiesOwned() - copiesBefore, kOpenings * copiesInside);
        // The average of 4000 even draws strays by about 0.29 / sqrt(4000) = 0.0046 of the range's
        // width, so 0.02 leaves more than four deviations.
        EXPECT_NEAR(goldSum / kOpenings / scale, (chest.MinRewardGold + chest.MaxRewardGold) / 2.0,
                    (chest.MaxRewardGold - chest.MinRewardGold) * 0.02);

        for (size_t index = 0; index < tickets.size(); ++index) {
            // The grade is the last digit of the ticket's name: CharGradeFixTicket3 draws from
            // grade 3.
            const int grade = EnumName(tickets[index].RewardType).back() - '0';
            const auto heroes = CharTable::instance->GetCharListFromGrade(grade);
            const double fairShare = 1.0 * kOpenings / heroes.size();
            // Equal sizes, together with the share checked for each hero, mean that the whole
            // grade can be drawn and nobody from outside it.
            EXPECT_EQ(drawn[index].size(), heroes.size());
            for (const CharInfo& hero : heroes) {
                // The allowance is about four standard deviations: with 10 heroes in a grade, 400
                // draws each, give or take 80.
                EXPECT_NEAR(drawn[index][hero.CharId], fairShare, 4 * std::sqrt(fairShare)) << hero.CharId;
            }
        }
    }
}

TEST_F(ShopRules, ChestGoldReachesBothEndsOfItsRange) {
    // Costs nothing and holds no tickets, which leaves a gold range of 1 to 2 before scaling.
    const ChestShopInfo chest{{}, "Free", 1, 2, {}};
    std::set<int> amounts;
    for (int count = 0; count < 1000; ++count) amounts.insert(OpenChest(chest)->gold);
    EXPECT_EQ(*amounts.begin(), GoldScale(profile));
    // Unlike the money of a capsule, a chest's gold includes its maximum.
    EXPECT_EQ(*amounts.rbegin(), 2 * GoldScale(profile));
}

TEST_F(ShopRules, HeldChestIsUsedBeforeGemsAndTooFewGemsChangeNothing) {
    const ChestShopInfo& rare = ChestShopTable::instance->chestShopList[1];
    // The five normal chests must not stand in for the rare one.
    profile.HaveChestCnt = {.NormalCharChestCnt = 5, .RareCharChestCnt = 1};
    profile.Cash = 30;
    // Together with the 30 in Cash this is one gem short of two prices. The held chest pays for
    // the first opening, gems for the second, and the third lacks one gem.
    profile.FreeCash = 2 * rare.Use - 31;
    EXPECT_TRUE(OpenChest(rare)->usedHeldChest);
    EXPECT_EQ(profile.Cash, 30);
    EXPECT_FALSE(OpenChest(rare)->usedHeldChest);
    // Cash goes first: its 30 are used up and FreeCash pays the remaining Use - 30.
    EXPECT_EQ(profile.Cash, 0);

    const auto state = [this] { return std::tuple(CopiesOwned(), profile.Gold, profile.FreeCash); };
    const auto before = state();
    // A refused opening must leave heroes, gold and gems as they were.
    EXPECT_FALSE(OpenChest(rare));
    EXPECT_EQ(state(), before);
    // 2 * Use - 31 less Use - 30 leaves Use - 1.
    EXPECT_EQ(profile.FreeCash, rare.Use - 1);
}

TEST_F(ShopRules, DayRollCountsOneDayAndClearsThePurchasesOnlyWhenItWraps) {
    const int lastDay = DailyShopTable::instance->GetLastDay();
    const struct {
        int daysAway, day, nextDay;
        size_t purchasesLeft;
    } cases[] = {{0, 3, 3, 1}, {1, 3, 4, 1}, {7, 3, 4, 1}, {1, lastDay - 1, lastDay, 1}, {1, lastDay, 1, 0}};
    for (const auto [daysAway, day, nextDay, purchasesLeft] : cases) {
        PPManager::SetUserDayTimeByShop(MyDeviceTime::DateTimeNow().AddDays(-daysAway), DateTime::kSortablePattern);
        profile.CurrentDay = day;
        profile.DailyShopDay = 12;
        profile.BuyDailyShopItemList = {"offer"};
        DailyShopManager_New::CalcDay();
        // The second call falls on the same day and must not count it again.
        DailyShopManager_New::CalcDay();
        EXPECT_EQ(profile.CurrentDay, nextDay);
        EXPECT_EQ(profile.BuyDailyShopItemList.size(), purchasesLeft);
        EXPECT_EQ(profile.DailyShopDay, 12);
    }
}

TEST_F(ShopRules, RefreshDrawsEverySetOfTheTableAndNoOther) {
    std::set<int> sets;
    for (int count = 0; count < 2000; ++count) sets.insert(DrawDailySet());
    // If all 49 sets are equally likely, 2000 draws miss a given one with a chance of about e^-41.
    EXPECT_EQ(sets.size(), 49);
    for (const int day : sets) EXPECT_FALSE(DailyShopTable::instance->GetDailyShopInfoByDay(day).empty()) << day;
}

TEST_F(ShopRules, LimitOfZeroIsEndlessForAPackageAndNothingForAnOffer) {
    PackageShopInfo package;
    package.PackageShopId = "pack";
    // "pack" stands here twice, so a limit of 2 is reached and a limit of 3 is not; "other" must
    // not count.
    profile.BuyPackageShopItemList = {"pack", "other", "pack"};
    for (const auto [limit, isSoldOut] : {std::pair{0, false}, {2, true}, {3, false}}) {
        package.LimitedCount = limit;
        EXPECT_EQ(IsSoldOut(profile, package), isSoldOut) << limit;
    }
    // A default offer has no limit set, which here means sold out, the opposite of a package.
    EXPECT_TRUE(IsSoldOut(profile, DailyShopInfo{}));
}

TEST_F(ShopRules, DailyOffersGrantUnscaledAndTakeTheirPrice) {
    const auto take = [](PurchaseType paidWith, RewardType type, const char* value) {
        // Every offer costs 40 in its currency, and one of a hero brings 3 copies.
        return TakeDailyOffer({{.PurchaseType = paidWith, .Use = 40}, "offer", type, value, 3, 1});
    };
    profile.Gold = profile.Cash = profile.FreeCash = 0;
    take(PurchaseType::None, RewardType::Gold, "500");
    take(PurchaseType::Gold, RewardType::Cash, "100");
    // True tells that the hero is new. One of the three copies becomes the hero itself, which
    // leaves a Count of 2; the next offer adds all three, giving 5.
    EXPECT_TRUE(take(PurchaseType::Cash, RewardType::CharId, "bee"));
    EXPECT_EQ(GameData::instance->GetGDCharFromCharId("bee").Count, 2);
    EXPECT_FALSE(take(PurchaseType::Ad, RewardType::CharId, "bee"));
    EXPECT_EQ(GameData::instance->GetGDCharFromCharId("bee").Count, 5);
    take(PurchaseType::None, RewardType::RareCharChest, "1");

    // Gold is 500 - 40 = 460. The 100 gems arrive in FreeCash and the hero takes 40 of them. The
    // video offer takes neither.
    EXPECT_EQ(std::tuple(profile.Gold, profile.Cash, profile.FreeCash), std::tuple(460, 0, 60));
    EXPECT_EQ(profile.HaveChestCnt.RareCharChestCnt, 0);
    // Each take adds an entry, even though all five share one id.
    EXPECT_EQ(profile.BuyDailyShopItemList.size(), 5);
}

TEST(SpendTypes, ItemTypeKeepsInStepWithRewardType) {
    // The cast goes by number, so a value added to or moved in one enum needs the same change in
    // the other.
    for (const RewardType type : EnumValues<RewardType>()) {
        EXPECT_EQ(EnumName(static_cast<ItemType>(type)), EnumName(type));
    }
}

}  // namespace
}  // namespace velmora
