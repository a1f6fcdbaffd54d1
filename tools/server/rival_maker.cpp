/*
 * Builds made-up opponents for the PvP channels, each a complete user record whose team is about
 * as strong as its channel asks. The constructor works out every hero of the table at each level
 * once, as a ladder of rungs where rung 0 is level 1. Make then picks a team of ladders and climbs
 * them all together, one rung at a time, until PowerAt meets the target. The research levels
 * follow from the same rung, so the stated power and the record's contents agree. The tables must
 * be loaded before a RivalMaker is built.
 */
#include "server/rival_maker.h"

#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "engine/text/format.h"
#include "heroes/hero_records.h"
#include "player/new_player.h"
#include "tables/char_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora::server {
namespace {

constexpr int kLevelsPerEnhancement = 8;
/// A rival is up to this much above the channel's entry power; in the first channel, up to this many levels above 1.
constexpr float kPowerSpread = 1.2f;
constexpr int kBeginnerLevels = 3;
constexpr int kBeginnerTeamSize = 4;
/// Far beyond what the tables give. Damaged tables may ask for more levels or transcends than could ever be built.
constexpr int kMostRungs = 1000;
constexpr int kMostTranscends = 10;

// With 16 words in each list there are 256 names, so rivals may share one.
constexpr std::array kFirstWords{"Brave", "Merry", "Swift", "Sleepy", "Lucky", "Grumpy", "Mighty", "Tiny",
                                 "Misty", "Jolly", "Rusty", "Sunny",  "Sly",   "Noble",  "Wild",   "Frosty"};
constexpr std::array kSecondWords{"Acorn", "Badger", "Comet",  "Dumpling", "Ember",   "Falcon", "Gosling", "Heron",
                                  "Otter", "Pebble", "Radish", "Sparrow",  "Thistle", "Turnip", "Walnut",  "Wombat"};
constexpr std::array kCountries{"US", "GB", "KR", "JP", "TW", "DE", "FR", "IT", "ES", "PT",
                                "BR", "MX", "CA", "AU", "SE", "PL", "TH", "VN", "ID", "TR"};

template <class List>
const auto& AnyOf(const List& list, RandomGenerator& random) {
    // Range leaves out its upper bound, so the index stays inside the list. The list must not be
    // empty, which PickTeam checks before each draw.
    return list[random.Range(0, static_cast<int>(list.size()))];
}

/// The hero evolves and transcends only when the level asks for it.
GD_Char HeroAtLevel(const CharInfo& row, int level) {
    const GradeRules rules = RulesOfGrade(row.Grade);
    GD_Char hero = NewHero(row.CharId, {});
    // One enhancement for every 8 whole levels: level 20 gives 20 / 8 = 2, unless the grade allows
    // fewer.
    hero.Enhance = std::min(level / kLevelsPerEnhancement, rules.MaxEnhance());
    if (level > rules.MaxLevel(hero)) hero = Evolved(hero);
    const int mostTranscends = std::min(rules.MaxTranscend(), kMostTranscends);
    while (level > rules.MaxLevel(hero) && hero.Transcend < mostTranscends) ++hero.Transcend;
    // This waits for the loop, because the transcends reached may call for more enhancement than
    // the level alone gave.
    hero.Enhance = std::max(hero.Enhance, rules.EnhanceAfterTranscends(hero.Transcend));
    // A hero that can grow no further repeats its highest level on the rungs above, so every
    // ladder has an entry for each rung and one index serves the whole team.
    hero.Level = std::min(level, rules.MaxLevel(hero));
    return hero;
}

}  // namespace

RivalMaker::RivalMaker(uint64_t seed) : _random(seed), _channels(PvPChannelTable::instance->pvpChannelList) {
    // The top of grade 1 sets the ladder's length for all grades. The clamp leaves at least one
    // rung, so rung 0 exists and ResearchLevel never divides by zero; a top level of 5000 is
    // logged and cut to 1000.
    const int topLevel = RulesOfGrade(1).EvolvedMaxLevel(RulesOfGrade(1).MaxTranscend());
    _rungCount = std::clamp(topLevel, 1, kMostRungs);
    if (_rungCount != topLevel) MyDebug::LogError(Format("the rivals' top level {0} is out of range", topLevel));
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        Ladder& ladder = _ladders.emplace_back(Ladder{.grade = row.Grade});
        for (int level = 1; level <= _rungCount; ++level) ladder.rungs.push_back(RungOf(HeroAtLevel(row, level)));
    }
    _research = ListHelper::Where(LabBuffTable::instance->labBuffList, [](const LabBuffInfo& row) {
        return row.BuffCat == BuffCat::Battle || row.BuffCat == BuffCat::Camp;
    });
}

RivalMaker::Rung RivalMaker::RungOf(const GD_Char& hero) {
    const CharInfo& row = RowOf(hero);
    const auto base = [&](BuffType type) { return StatUtils::GetLvEnhanceStat(type, hero, row); };
    const auto own = [&](BuffType type) {
        return StatUtils::GetEvolveAbilityBuffStat(type, hero, row) + StatUtils::GetTranscendBuffStat(type, hero, row);
    };
    // What the hero gives its allies is kept apart from its own bonuses, since PowerAt adds it for
    // the whole team.
    const auto lent = [&](BuffType type) {
        const auto sum = [&](const std::vector<BuffInfo>& buffs) {
            return StatUtils::GetAllyBuffStatWithBuffInfoListForTeamBuff(type, row.Tribe, buffs);
        };
        return sum(StatUtils::GetAbilityAllyBuffInfoList(hero, row)) +
               sum(StatUtils::GetTranscendAllyBuffInfoList(hero, row));
    };
    const auto both = [](auto stat) { return Might{stat(BuffType::Atk), stat(BuffType::Hp)}; };
    // The record is filled by position, so this order must match its fields.
    return {{hero.objectId, hero.CharId, hero.Level, hero.IsEvolve, hero.Enhance, hero.Transcend},
            both(base),
            both(own),
            both(lent),
            static_cast<float>(base(BuffType::AtkSpeed))};
}

// Each channel up brings one hero more, and the next grade.
RivalMaker::Team RivalMaker::PickTeam(PvPChannelId channel) {
    const int number = static_cast<int>(channel);
    Team candidates, team;
    // Channel 3 draws from grades 1 to 4 and wants 4 + 3 - 1 = 6 heroes, or kTeamSlots if that is
    // fewer. The pointers stay good because _ladders doesn't grow after the constructor.
    for (const Ladder& ladder : _ladders) {
        if (ladder.grade <= number + 1 && ladder.grade >= number - 2) candidates.push_back(&ladder);
    }
    const int size = std::min(kBeginnerTeamSize + number - 1, kTeamSlots);
    while (std::ssize(team) < size && !candidates.empty()) {
        team.push_back(AnyOf(candidates, _random));
        // A picked ladder leaves the candidates, so no hero appears twice; if they run out, the
        // team is smaller.
        std::erase(candidates, team.back());
    }
    // The automatic player summons in slot order, so the cheap heroes go first.
    std::ranges::stable_sort(team, {}, &Ladder::grade);
    return team;
}

// The product is wide, so that no top level that a table may hold can overflow it; the quotient is at most MaxUpgrade.
int RivalMaker::ResearchLevel(const LabBuffInfo& research, int rung) const {
    // Rounded down: with 10 upgrades and 200 rungs, rung 50 gives 500 / 200 = 2, and rung 0 gives
    // none.
    return static_cast<int>(std::int64_t{research.MaxUpgrade} * rung / _rungCount);
}

int RivalMaker::PowerAt(const Team& team, int rung) const {
    Might shared;
    for (const LabBuffInfo& research : _research) {
        const int level = ResearchLevel(research, rung);
        if (level == 0) continue;
        shared.atk += ResearchValue(research, level, BuffType::Atk);
        shared.hp += ResearchValue(research, level, BuffType::Hp);
    }
    // The shared sum must be complete before any hero is weighed, hence two passes over the team.
    for (const Ladder* ladder : team) {
        shared.atk += ladder->rungs[rung].lentPercent.atk;
        shared.hp += ladder->rungs[rung].lentPercent.hp;
    }
    std::vector<int> powers;
    for (const Ladder* ladder : team) {
        const Rung& hero = ladder->rungs[rung];
        CharStat stat;
        // Percentages are added up and applied once: 10 of its own and 15 shared raise the base by
        // 25 percent, not by 26.5.
        stat.Atk = hero.base.atk * (1 + (hero.ownPercent.atk + shared.atk) / 100);
        stat.Hp = hero.base.hp * (1 + (hero.ownPercent.hp + shared.hp) / 100);
        stat.AtkSpeed = hero.attackSeconds;
        powers.push_back(PowerOf(stat));
    }
    return MeanPower(powers);
}

// Uses the levels that PowerAt counted, and likewise leaves out research still at level 0. Only
// camp levels add to campUpgradeCount.
void RivalMaker::AddResearch(ServerUserInfo_DB& rival, int rung) const {
    for (const LabBuffInfo& research : _research) {
        const int level = ResearchLevel(research, rung);
        if (level == 0) continue;
        const bool isCamp = research.BuffCat == BuffCat::Camp;
        (isCamp ? rival.labCampBuffs : rival.labBattleBuffs).push_back({research.BuffId, level});
        if (isCamp) rival.campUpgradeCount += level;
    }
}

ServerUserInfo_DB RivalMaker::Make(PvPChannelId channel) {
    const PvPChannelInfo* row = ListHelper::FindBy(_channels, &PvPChannelInfo::PvPChannelId, channel);
    if (!row) throw Error("no such channel");
    const Team team = PickTeam(channel);
    // An entry power of 1000 gives a target from 1000 to about 1200. The climb stops at the first
    // rung that reaches it, or at the top rung even if that falls short.
    const int target = ToInt(static_cast<float>(row->Power) * _random.Range(1.0f, kPowerSpread));
    // Tables may cap the levels below the beginners' spread.
    int rung = std::min(_random.Range(0, kBeginnerLevels), _rungCount - 1);
    while (rung + 1 < _rungCount && PowerAt(team, rung) < target) ++rung;

    ServerUserInfo_DB rival;
    rival.userName = AnyOf(kFirstWords, _random);
    rival.userName += AnyOf(kSecondWords, _random);
    rival.platformUserId = Format("rival-{0:x8}", static_cast<uint32_t>(_random.Next()));
    rival.platform = "Android";
    rival.country = AnyOf(kCountries, _random);
    // The power actually reached, not the target.
    rival.pvpTeamPower = PowerAt(team, rung);
    rival.pvpChannelId = channel;
    rival.dateSortValue = static_cast<int>(channel);
    for (const Ladder* ladder : team) {
        // The objectId was made with the ladder, so rivals with the same hero on the same rung
        // carry the same one.
        rival.charList.push_back(ladder->rungs[rung].record);
        rival.pvpTeam.push_back(rival.charList.back().objectId);
    }
    // PickTeam never exceeds kTeamSlots, so this only fills the empty slots and cuts nobody off.
    rival.pvpTeam.resize(kTeamSlots, MyStrings::Blank);
    AddResearch(rival, rung);
    return rival;
}

}  // namespace velmora::server
