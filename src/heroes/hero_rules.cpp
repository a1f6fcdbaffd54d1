/*
 * Works out caps, prices, refusals and power from the constants and a hero record, and changes
 * neither. The small getters pick the entry of the grade; LevelUp, Enhance, Evolve and Transcend
 * compare these with the hero and with what the player holds. They return the first refusal
 * together with the cost, so the order of their checks decides which reason is reported.
 */
#include "heroes/hero_rules.h"

#include <algorithm>
#include <numeric>

#include "battle/units/char_stat.h"
#include "core/my_strings.h"
#include "engine/base/math.h"
#include "tables/rows/common_constants.h"

namespace velmora {

// Before evolution the first cap applies, whatever Transcend says.
int GradeRules::MaxLevel(const GD_Char& hero) const {
    return hero.IsEvolve ? EvolvedMaxLevel(hero.Transcend) : Of(kLevelCapsOfForms.front());
}

int GradeRules::EvolvedMaxLevel(int transcend) const {
    // Entry 0 is the cap before evolution, entry 1 the one after it, and each transcendence moves
    // one further: 2 reads entry 3. A count out of range gets the plain evolved cap.
    const bool hasTranscended = transcend >= 1 && transcend <= kTopTranscend;
    return Of(kLevelCapsOfForms[hasTranscended ? 1 + transcend : 1]);
}

int GradeRules::LevelUpGold(int level) const {
    // Level 1 pays the base price alone. With a base of 100 and a rise of 20, level 5 costs 100 +
    // 20 * 4 = 180.
    return Of(_constants.InitCharLvUpGoldGrade) + Of(_constants.IncCharLvUpGold) * (level - 1);
}

int GradeRules::MaxEnhance() const {
    return Of(_constants.CharMaxEnhanceGrade);
}

int GradeRules::EnhanceCopies(int enhance) const {
    const int step = Of(_constants.CharCountEnhanceUp);
    // The price rises once for every full `step`: with a step of 5, enhancement 12 has had 2
    // rises. A step of 0 means that it never rises, and must not reach the division.
    const int rises = step == 0 ? 0 : enhance / step;
    return Of(_constants.InitCharCountEnhance) + Of(_constants.IncCharCountEnhance) * rises;
}

int GradeRules::EvolveEnhance() const {
    return Of(kEnhancementsAskedFor.front());
}

int GradeRules::EvolveGems() const {
    return Of(_constants.EnhanceUpCashGrade);
}

int GradeRules::MaxTranscend() const {
    return Of(_constants.CharMaxTranscendGrade);
}

int GradeRules::TranscendEnhance(int transcend) const {
    // Entry 0 is what evolution asks for, so the first transcendence reads entry 1.
    return transcend >= 0 && transcend < kTopTranscend ? Of(kEnhancementsAskedFor[1 + transcend]) : 0;
}

int GradeRules::EnhanceAfterTranscends(int transcend) const {
    int least = 0;
    // A later step may ask for less than an earlier one, so the highest counts: steps asking for
    // 5, 8 and 6 leave at least 8.
    for (int step = 0; step < transcend; ++step) least = std::max(least, TranscendEnhance(step));
    return least;
}

std::optional<int> GradeRules::TranscendGems(int transcend) const {
    const std::array lists{&_constants.TranscendCashGrade1, &_constants.TranscendCashGrade2,
                           &_constants.TranscendCashGrade3, &_constants.TranscendCashGrade4,
                           &_constants.TranscendCashGrade5, &_constants.TranscendCashGrade6};
    // The grade is checked before it becomes an index. An unknown grade and a step beyond the
    // price list both give no price.
    if (_grade < 1 || _grade > std::ssize(lists)) return std::nullopt;
    const std::vector<int>& prices = *lists[_grade - 1];
    if (transcend < 0 || transcend >= std::ssize(prices)) return std::nullopt;
    return prices[transcend];
}

UpgradeOffer GradeRules::LevelUp(const GD_Char& hero, int stageLevelCap, int gold) const {
    const int cost = LevelUpGold(hero.Level);
    if (hero.Level >= stageLevelCap) return {UpgradeRefusal::StageCap, cost};
    if (gold < cost) return {UpgradeRefusal::Gold, cost};
    // Comes last, so a hero at its own cap is still refused for the stage cap or for lack of gold
    // first.
    if (hero.Level >= MaxLevel(hero)) return {UpgradeRefusal::AtCap, cost};
    return {UpgradeRefusal::None, cost};
}

UpgradeOffer GradeRules::Enhance(const GD_Char& hero) const {
    const int cost = EnhanceCopies(hero.Enhance);
    if (hero.Count < cost) return {UpgradeRefusal::Copies, cost};
    if (hero.Enhance >= MaxEnhance()) return {UpgradeRefusal::AtCap, cost};
    return {UpgradeRefusal::None, cost};
}

UpgradeOffer GradeRules::Evolve(const GD_Char& hero, int gems) const {
    const int cost = EvolveGems();
    if (hero.IsEvolve) return {UpgradeRefusal::AtCap, cost};
    if (gems < cost) return {UpgradeRefusal::Gems, cost};
    if (hero.Enhance < EvolveEnhance()) return {UpgradeRefusal::Enhance, cost};
    return {UpgradeRefusal::None, cost};
}

UpgradeOffer GradeRules::Transcend(const GD_Char& hero, int gems) const {
    const std::optional<int> cost = TranscendGems(hero.Transcend);
    // Without a price there is no cost to report, hence the 0. This must come before the price is
    // read below.
    if (!cost) return {UpgradeRefusal::AtCap, 0};
    if (gems < *cost) return {UpgradeRefusal::Gems, *cost};
    // An unevolved hero gets the same refusal as one with too little enhancement.
    if (!hero.IsEvolve) return {UpgradeRefusal::Enhance, *cost};
    // The grade's own limit can be lower than the length of its price list.
    if (hero.Transcend >= MaxTranscend()) return {UpgradeRefusal::AtCap, *cost};
    if (hero.Enhance < TranscendEnhance(hero.Transcend)) return {UpgradeRefusal::Enhance, *cost};
    return {UpgradeRefusal::None, *cost};
}

int GradeRules::ReachableLevelSkills(int skillCount) const {
    const std::vector<int>& levels = _constants.LvSkillTriggerCharLv;
    // The cap of the last form is the highest level taken into account. Trigger levels 10, 30 and
    // 60 under a cap of 50 give 2; the count stops at the first level out of reach, so the list
    // has to ascend.
    const int topLevel = Of(kLevelCapsOfForms.back());
    int count = 0;
    while (count < skillCount && count < std::ssize(levels) && levels[count] <= topLevel) ++count;
    return count;
}

GD_Char Evolved(GD_Char hero) {
    // Only an unevolved id gets the prefix, so a second call changes nothing.
    if (!hero.IsEvolve) hero.CharId = MyStrings::Ev_ + hero.CharId;
    hero.IsEvolve = true;
    return hero;
}

int PowerOf(const CharStat& stat) {
    // An attack of 50, 200 health and an attack speed of 2 give (100 + 200) / 2 = 150.
    return stat.AtkSpeed == 0 ? 0 : ToInt((stat.Atk * 2 + stat.Hp) / static_cast<double>(stat.AtkSpeed));
}

int MeanPower(std::span<const int> powers) {
    if (powers.empty()) return 0;
    // The 64-bit start value keeps the sum of large powers from overflowing an int.
    return static_cast<int>(std::accumulate(powers.begin(), powers.end(), std::int64_t{0}) / std::ssize(powers));
}

int NextTeamMember(const std::vector<std::string>& team, int from, int direction) {
    // Starts beside `from` and does not wrap round: from place 0 in a team of hero, blank, hero,
    // direction 1 gives 2 and direction -1 gives -1. The direction must not be 0, or a blank place
    // would hold the loop forever.
    for (int place = from + direction; place >= 0 && place < std::ssize(team); place += direction) {
        if (team[place] != MyStrings::Blank) return place;
    }
    return -1;
}

}  // namespace velmora
