/*
 * Sorts heroes and character rows by turning each item into a list of numbers and comparing those
 * lists. HeroKeys and RowKeys translate a sort type into keys, and Sorted does the rest for both:
 * it drops items without keys, breaks ties by localized name and copies the items out in order.
 * Descending order is made by negating a key, never by reversing the result, so the tie-breakers
 * keep their own direction.
 */
#include <unicode/coll.h>

#include <memory>

#include "app/game_master.h"
#include "battle/units/stat_utils.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "engine/text/localization.h"
#include "player/game_data.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

/// Compared in order, the smaller first; a descending key is negated.
using Keys = std::vector<double>;

// Built on first use and shared from then on. If ICU cannot make it, the error leaves the static
// uninitialized, and the next call tries again.
const icu::Collator& NameOrder() {
    static const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getUS(), status));
        if (U_FAILURE(status)) throw Error(std::string("Names cannot be sorted: ") + u_errorName(status));
        return made;
    }();
    return *collator;
}

/// By the keys, then by name, then as given. An item without keys is left out.
template <class Item, class KeysOf>
std::vector<Item> Sorted(const std::vector<Item>& items, KeysOf keysOf) {
    struct Entry {
        // Points into the caller's list, which must stay unchanged until the sorted copy is made.
        // Sorting then moves small entries instead of whole records.
        const Item* item;
        Keys keys;
        icu::UnicodeString name;
    };
    std::vector<Entry> entries;
    for (const Item& item : items) {
        Keys keys = keysOf(item);
        // This is how a sort type filters: empty keys remove the item, and a sort type that gives
        // no keys at all yields an empty list.
        if (keys.empty()) continue;
        // The name is looked up and converted once per item here, not again in every comparison.
        const std::string name = localization::Get(item.CharId, MyStrings::LanSheet_CharName);
        entries.push_back({&item, std::move(keys), icu::UnicodeString::fromUTF8(name)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Vectors compare element by element, so {0, -5} comes before {0, -3}, and both before {1,
        // -9}. For equal keys, a goes first if b's name is greater; equal names answer false both
        // ways, and the stable sort keeps their given order.
        return a.keys != b.keys ? a.keys < b.keys : NameOrder().greater(b.name, a.name) != 0;
    });
    std::vector<Item> sorted;
    for (const Entry& entry : entries) sorted.push_back(*entry.item);
    return sorted;
}

// Only the chosen value follows `direction`; ownership and the tie-breakers stay as they are.
// Descending by grade, an owned hero of grade 5, level 30 and enhance 2 gets {0, -5, -30, -2}, and
// one of grade 6 that is not owned starts with {1, -6}, so it comes later.
Keys HeroKeys(const GD_Char& hero, SortType sortType, double direction) {
    const CharInfo& row = CharTable::instance->GetCharInfo(hero.CharId);
    const double ownedFirst = GameData::instance->IsExistGDCharFromCharId(hero.CharId) ? 0 : 1;
    const double grade = row.Grade, mana = row.MP, level = hero.Level, enhance = hero.Enhance;
    // A lambda, so that the full stat calculation runs only for the two orders that need it.
    const auto total = [&](BuffType stat) {
        return StatUtils::GetTotalStat(StatUseType::CharDetails, GameData::instance->userInfo.UserId, stat, hero, row);
    };
    switch (sortType) {
        case SortType::Grade: return {ownedFirst, direction * grade, -level, -enhance};
        // Mana is not negated: among heroes equal in enhance and grade, the lower cost comes
        // first.
        case SortType::Enhance: return {ownedFirst, direction * enhance, -grade, mana};
        case SortType::Atk: return {ownedFirst, direction * total(BuffType::Atk)};
        case SortType::Hp: return {ownedFirst, direction * total(BuffType::Hp)};
        case SortType::Level: return {ownedFirst, direction * level, -grade, -enhance};
        case SortType::Mana: return {ownedFirst, direction * mana, -grade, -enhance};
        default: return {};
    }
}

Keys RowKeys(const CharInfo& row, SortType sortType, double direction) {
    const double grade = row.Grade;
    // Equal stats fall back to the higher grade in both directions. Descending, a stat of 120 at
    // grade 4 gives {-120, -4}.
    const auto byStat = [&](double stat) { return Keys{direction * stat, -grade}; };
    // The tribe, attribute, type and evolve orders keep only matching rows, then sort them by
    // grade.
    const auto byGradeIf = [&](bool isKept) { return isKept ? Keys{direction * grade} : Keys{}; };
    switch (sortType) {
        case SortType::Grade: return byGradeIf(true);
        case SortType::Atk: return byStat(row.Atk);
        case SortType::Hp: return byStat(row.Hp);
        case SortType::PhyDef: return byStat(row.PhyDef);
        case SortType::MagDef: return byStat(row.MagDef);
        case SortType::AtkSpeed: return byStat(row.AtkSpeed);
        case SortType::MoveSpeed: return byStat(row.MoveSpeed);
        case SortType::Explore: return byStat(row.Explore);
        case SortType::Evolve: return byGradeIf(row.IsEvolve);
        case SortType::Heaven: return byGradeIf(row.Tribe == Tribe::Heaven);
        case SortType::Middle: return byGradeIf(row.Tribe == Tribe::Middle);
        case SortType::Devil: return byGradeIf(row.Tribe == Tribe::Devil);
        case SortType::Light: return byGradeIf(row.CharAttribute == CharAttribute::Light);
        case SortType::Dark: return byGradeIf(row.CharAttribute == CharAttribute::Dark);
        case SortType::Dealer: return byGradeIf(row.CharType == CharType::Dealer);
        case SortType::Tanker: return byGradeIf(row.CharType == CharType::Tanker);
        case SortType::Healer: return byGradeIf(row.CharType == CharType::Healer);
        case SortType::Supporter: return byGradeIf(row.CharType == CharType::Supporter);
        default: return {};
    }
}

}  // namespace

std::vector<GD_Char> GameMaster::GetSortedGD_Char(const std::vector<GD_Char>& orglist, SortType sortType,
                                                  bool isDescend) {
    return Sorted(orglist, [=](const GD_Char& hero) { return HeroKeys(hero, sortType, isDescend ? -1 : 1); });
}

std::vector<CharInfo> GameMaster::GetSortedCharInfo(const std::vector<CharInfo>& orglist, SortType sortType,
                                                    bool isDescend) {
    return Sorted(orglist, [=](const CharInfo& row) { return RowKeys(row, sortType, isDescend ? -1 : 1); });
}

}  // namespace velmora
