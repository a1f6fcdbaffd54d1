/*
 * Picks a team and spends gold and gems by pressing the game's own buttons, so that each step
 * passes the checks a player would meet. Choices are worked out first on copies of the records in
 * GameData, with no press made. ChooseTeam enhances, ranks and then moves heroes, and SpendGold
 * carries out the counts that PlanShopping returns. Both AscendTeam and the planning ask which
 * heroes stand in the front deck, so their results follow the team fielded at that moment.
 */
#include "campaign/spending.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "campaign/buttons.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "heroes/char_upgrade.h"
#include "heroes/laboratory_manager.h"
#include "heroes/research_card.h"
#include "heroes/research_rules.h"
#include "lobby/menu_manager.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora::campaign {
namespace {

/// A hero of the front deck keeps its place unless another would be this much better at the same level.
constexpr double kLoyalty = 1.15;
/// What a level of a hero of the back deck is worth, against one of the front deck.
constexpr double kBackDeckWorth = 0.25;

GameData& Data() {
    return *GameData::instance;
}

/// What a level of the research is worth, against a level of a hero of the front deck.
double WorthOf(const LabBuffInfo& row) {
    // Only the first effect of a row is weighed, and a row without effects throws here.
    const LabBuffDetailsInfo& effect = row.LabBuffDetailsInfoList.at(0);
    switch (effect.BuffType) {
        case BuffType::Atk:
        // These two weigh by the size of their own step: a row that adds 2 per level counts as two
        // levels of a front deck hero.
        case BuffType::Hp: return effect.IncBuffValue;
        case BuffType::MpSpeedUp: return 10;
        case BuffType::PuzzleMpUp:
        case BuffType::PuzzleMpSpUp:
        case BuffType::Evade: return 2;
        case BuffType::PuzzleDamageUp:
        case BuffType::SplashDamage:
        case BuffType::CriPercent:
        case BuffType::BattleGoldUp: return 1;
        default: return 0.6;
    }
}

int LevelOf(const LabBuffInfo& row) {
    return Data().GetLabBuff(row.BuffCat, row.BuffId).BuffLv;
}

// Legend research is open once its hero is owned. Other rows are open unless they belong to a
// spell that the best Easy stage has not opened yet.
bool IsOnSale(const LabBuffInfo& row) {
    const auto spell = FindSpellResearch(row.BuffId, Data().userInfo.BestStage_Easy, *CommonTable::instance);
    const bool isOpen =
        row.BuffCat == BuffCat::Legend ? Data().IsExistGDCharFromCharId(row.LegendCharId) : !spell || spell->isOpen;
    return isOpen && LevelOf(row) < row.MaxUpgrade;
}

// Buys the levels by pressing the row's card. The caller must have made sure that the gold
// suffices and that the cap is not passed.
void Research(const LabBuffInfo& row, int levels) {
    Ref<Node> screen;
    if (row.BuffCat == BuffCat::Legend) {
        MenuManager::instance->ShowCharSetting();
        CharSettingManager::instance->OnLegendLabButtonClick();
        screen = CharSettingManager::instance->NodeRef();
    } else {
        MenuManager::instance->ShowLaboratory();
        if (row.BuffCat == BuffCat::Camp) LaboratoryManager::instance->ShowLaboratoryCatMenu(BuffCat::Camp);
        screen = LaboratoryManager::instance->NodeRef();
    }
    // The goal is fixed before the first press, so a press that buys nothing, or a card that is
    // not on the screen, is caught by the comparison below.
    const int goal = LevelOf(row) + levels;
    for (const Ref<ResearchCard>& card : screen->GetAllInChildren<ResearchCard>()) {
        if (card->LabBuffInfo_r().BuffId != row.BuffId) continue;
        for (int level = 0; level < levels; ++level) card->OnLabBuffLevelUpButtonClick();
    }
    if (LevelOf(row) != goal) throw Error(row.BuffId + " could not be researched");
    ClosePopups();
}

/// Opens the hero's screen from the roster, and the roster first if need be.
CharSettingManager& Select(std::string_view objectId) {
    CharSettingManager& roster = *CharSettingManager::instance;
    ClosePopups(1);
    if (!roster.IsCharSettingManagerActive()) MenuManager::instance->ShowCharSetting();
    // A hero in the team is looked up among the deck's items, and any other in the roster list.
    // The press leaves it selected, which matters because calls such as LevelUpChar take no hero
    // and act on the selection.
    const Ref<Node> inTeam = roster.FindIndeckCharObj(objectId);
    Press(*(inTeam ? inTeam : roster.FindCharObj(objectId))->Get<CharItem>(), "SelectChar");
    return roster;
}

// Gives a copy. After a press it still shows the old state, so callers that go on must fetch the
// hero again.
GD_Char Hero(std::string_view objectId) {
    return Data().GetGDCharFromObjectId(objectId);
}

// Empty slots are dropped, so an index into the result is not a slot number.
std::vector<std::string> Team() {
    std::vector<std::string> team = Data().userInfo.Team1;
    std::erase(team, MyStrings::Blank);
    return team;
}

void EnhanceAll() {
    // The loop walks over a copy of the list, so it holds no iterator into charList while the
    // presses change the player's data.
    for (GD_Char hero : std::vector(Data().charList)) {
        // The record is fetched again after each press. With the old one the offer would stay
        // allowed and the loop would not end.
        for (; RulesOf(hero).Enhance(hero).IsAllowed(); hero = Hero(hero.objectId)) Select(hero.objectId).EnhanceChar();
    }
}

/// The power that the hero would show at that level, evolved if it may, weighed against its mana.
double Promise(GD_Char hero, int level) {
    // Evolving comes before the level is capped, because the cap depends on it. Whether the gems
    // for it are there is not asked.
    if (hero.Enhance >= RulesOf(hero).EvolveEnhance()) hero = Evolved(hero);
    hero.Level = std::min(level, RulesOf(hero).MaxLevel(hero));
    // The root softens the price of mana: a hero that costs four times as much needs twice the
    // power to score the same. A newcomer with power 110 loses to a front deck hero with 100 at
    // equal mana, since that one scores 115.
    return HeroPower(hero) / std::sqrt(RowOf(hero).MP) * (IsInFrontDeck(hero.objectId) ? kLoyalty : 1);
}

std::vector<std::string> BestTeam() {
    // All are compared at the highest level owned, so a hero is not passed over for being
    // untrained. The player must own at least one hero, as the maximum of an empty range is
    // undefined.
    const int level = std::ranges::max(Data().charList, {}, &GD_Char::Level).Level;
    std::multimap<double, GD_Char, std::greater<>> ranking;
    for (const GD_Char& hero : Data().charList) ranking.emplace(Promise(hero, level), hero);

    std::vector<std::string> team;
    // Adds the best hero not yet chosen, of the wanted kind, or of either kind for nullopt. If
    // none fits, nothing is added and later choices move up a slot.
    const auto addBest = [&](std::optional<bool> shoots) {
        for (const auto& [promise, hero] : ranking) {
            const bool fits = !shoots || RowOf(hero).HasBullet == *shoots;
            if (fits && std::ranges::count(team, hero.objectId) == 0) return team.push_back(hero.objectId);
        }
    };
    for (int slot = 0; slot < std::ssize(Data().userInfo.Team1); ++slot) {
        // With a deck of 4, slots 0 and 2 ask for a hero without bullets and slots 1 and 3 for one
        // with them. From slot 4 on, the best one left is taken.
        addBest(slot < kDeckSize ? std::optional(slot % 2 == 1) : std::nullopt);
    }
    return team;
}

/// The levels that the gold buys, of heroes by objectId and of research.
struct ShoppingList {
    std::map<std::string, int> heroLevels;
    // The keys point into LabBuffTable's own list, so that list must stay in place while the plan
    // is used.
    std::map<const LabBuffInfo*, int> researchLevels;
};

// Each round buys, on paper, the one level with the most worth per coin at its current price. A
// front deck level for 200 gives 0.005 per coin and beats a back deck level for 100, which gives
// 0.0025.
ShoppingList PlanShopping() {
    ShoppingList list;
    for (int gold = Data().userInfo.Gold;;) {
        struct {
            double worthPerCoin = 0;
            int price = 0;
            // Points at the count inside one of the two maps. Later insertions in the same round
            // do not move it, because std::map keeps its elements in place.
            int* levels = nullptr;
        } best;
        const auto consider = [&best](double worth, int price, int& levels) {
            if (worth / price > best.worthPerCoin) best = {worth / price, price, &levels};
        };
        for (const std::string& objectId : Team()) {
            GD_Char hero = Hero(objectId);
            int& levels = list.heroLevels[objectId];
            // The levels already planned are added to the copy, so the offer carries the price of
            // the next one.
            hero.Level += levels;
            const UpgradeOffer offer =
                RulesOf(hero).LevelUp(hero, CommonData::GetMaxLevelByStage(), std::numeric_limits<int>::max());
            if (offer.IsAllowed()) consider(IsInFrontDeck(objectId) ? 1 : kBackDeckWorth, offer.cost, levels);
        }
        for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
            // This tests the level the player really has, and the comparison below tests it again
            // with the planned levels added.
            if (row.PurchaseType != PurchaseType::Gold || !IsOnSale(row)) continue;
            int& levels = list.researchLevels[&row];
            const int level = LevelOf(row) + levels;
            if (level < row.MaxUpgrade) consider(WorthOf(row), ResearchPrice(row, level), levels);
        }
        // The plan ends at the first best buy that is too dear, even if something cheaper could be
        // had. With 500 gold left and a best buy at 600, the gold is kept for next time.
        if (!best.levels || best.price > gold) return list;
        gold -= best.price;
        ++*best.levels;
    }
}

}  // namespace

bool IsInFrontDeck(std::string_view objectId) {
    const int slot = Data().GetCharIndexInCurrentTeam(objectId);
    return slot >= 0 && slot < kDeckSize;
}

void ChooseTeam() {
    // Enhancing comes first because the ranking depends on it: it can raise a hero's level cap by
    // letting it evolve.
    EnhanceAll();
    const std::vector<std::string> team = BestTeam();
    for (int slot = 0; slot < std::ssize(team); ++slot) {
        if (Data().userInfo.Team1[slot] == team[slot]) continue;
        // A hero that stands in another slot leaves it first, so it is not fielded twice. Earlier
        // slots already hold their own choices, so this is a later one.
        if (Data().IsCharInDeck(team[slot])) Select(team[slot]).ReleaseChar(team[slot]);
        Select(team[slot]).PlaceSelectedChar(slot);
    }
    ClosePopups();
}

int AscendTeam() {
    int gemsWanted = 0;
    for (const std::string& objectId : Team()) {
        const GD_Char hero = Hero(objectId);
        // Offers are asked for as if gems were unlimited, so a refusal means that the hero is not
        // ready, and the price is compared with the real gems below.
        const int plenty = std::numeric_limits<int>::max();
        const UpgradeOffer offer =
            hero.IsEvolve ? RulesOf(hero).Transcend(hero, plenty) : RulesOf(hero).Evolve(hero, plenty);
        if (!offer.IsAllowed()) continue;
        // Once a front deck hero has to wait, gemsWanted exceeds the gems owned and nobody after
        // it is served, which saves up for it. With 300 gems, a step for 500 waits, and so does a
        // later one for 100. Further front deck steps add to the sum, back deck ones do not.
        if (offer.cost + gemsWanted > Data().GetTotalCash()) {
            if (IsInFrontDeck(objectId)) gemsWanted += offer.cost;
            continue;
        }
        CharSettingManager& roster = Select(objectId);
        CharInfoManager::instance->ShowCharUpgrade();
        hero.IsEvolve ? roster.TranscendChar() : roster.EvolveChar();
    }
    ClosePopups();
    return gemsWanted;
}

void SpendGold() {
    // The whole plan is made before the first press and fits in the gold at hand, so the order of
    // buying below does not change what can be afforded.
    const ShoppingList list = PlanShopping();
    for (const auto& [objectId, levels] : list.heroLevels) {
        // The plan also has entries at 0 for heroes that it only considered.
        if (levels == 0) continue;
        CharSettingManager& roster = Select(objectId);
        for (int level = 0; level < levels; ++level) roster.LevelUpChar();
    }
    ClosePopups();
    for (const auto& [row, levels] : list.researchLevels) {
        if (levels > 0) Research(*row, levels);
    }
}

}  // namespace velmora::campaign
