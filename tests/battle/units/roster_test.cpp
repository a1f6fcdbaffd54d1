// Every shipped fighter against a dummy, from either side and at both of the game's speeds. A failure here is usually a
// range in the tables or a slot or an event in a figure.
#include "battle/units/arena_test.h"
#include "battle/units/skill_utils.h"
#include "tables/char_table.h"
#include "tables/skill_table.h"

namespace velmora::test {
namespace {

using testing::IsEmpty;

constexpr float kStartGap = 50;
constexpr int kAttacks = 4;

struct Setting {
    bool isUnit;
    float speed;
};

class RosterTest : public ArenaTest, public testing::WithParamInterface<Setting> {
protected:
    // The speed is set before a fighter spawns, so each one lives under it from the start.
    RosterTest() { Field().ChangeBattleSpeed(GetParam().speed); }

    /// The fighter sets out from x 0, towards the dummy.
    void Meet(const CharInfo& row) {
        const bool isUnit = GetParam().isUnit;
        dummy = SpawnDummy(!isUnit, Ahead(kStartGap));
        fighter = WithoutLuck(Spawn(isUnit, row, 0));
        // Lets a boss set out at once; one that holds its post would not reach the dummy.
        fighter->SetBossMoveTime(0);
    }

    void ExpectDeathToLeaveNothing() {
        fighter->isalreadyRevive = true;
        fighter->SetDie();
        EXPECT_TRUE(WaitUntil([&] { return !fighter->IsActiveAndEnabled(); }, 5)) << "it never finished dying";
        // The dummy and others still on the field leave too, so whatever stays spawned after the
        // wait was left behind, such as a bullet or an effect.
        Field().RemoveAllCharFromTeam();
        WaitUntil([] { return Spawned().empty(); }, 5);
        EXPECT_THAT(Spawned(), IsEmpty());
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }

    // Compares with the stats taken before the cast. Hostile skills are judged on the dummy,
    // others on the fighter itself, and a skill tied to a stat counts once that stat differs,
    // whether up or down.
    bool HasTakenEffect(const SkillItem& item, const CharStat& dummyBefore, const CharStat& ownBefore) const {
        const bool isHostile = item.SkillTarget == TargetType::Enemy || item.SkillTarget == TargetType::EnemyAll;
        const CharBase& target = isHostile ? *dummy : *fighter;
        FighterStats before;
        before.curr = isHostile ? dummyBefore : ownBefore;
        if (const CharStatType stat = SkillUtils::StatOfSkill(item.SkillType); stat != CharStatType::None) {
            return target.GetCurrCharStat(stat) != before.Get(stat);
        }
        switch (item.SkillType) {
            case SkillType::Heal: return Hp(fighter) > ownBefore.Hp;
            case SkillType::Stealth: return fighter->IsStealth();
            case SkillType::AtkCopy: return fighter->currCharStat().Atk == dummyBefore.Atk;
            // Ahead(1) is the sign of the fighter's direction, so an enemy at x -60 gives 60,
            // which is past the dummy at 50.
            case SkillType::Teleport: return fighter->Position().x * Ahead(1) > kStartGap;
            case SkillType::Clone:
                return (GetParam().isUnit ? Field().GetUnitFriend() : Field().GetUnitEnemy()).size() > 1;
            case SkillType::AllImmunity: return true;  // Only a debuffed fighter shows it.
            case SkillType::PhyShieldRemove: return CountSpawned(item.SkillEff) > 0;
            default:
                // Skills of the Etc kind are known by the damage they do, the rest by their entry
                // in the target's list.
                return SkillUtils::GetSkillApplyType(item.SkillType) == SkillApplyType::Etc
                           ? Hp(dummy) < dummyBefore.Hp
                           : SkillUtils::IsUsingSkill(target.skillApplyInfoList(), item.SkillType);
        }
    }

    static float Ahead(float distance) { return GetParam().isUnit ? distance : -distance; }

    Ref<CharBase> fighter, dummy;
};

TEST_P(RosterTest, EveryFighterWalksUpLandsEveryBlowAndDies) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        if (row.IsCamp) continue;
        SCOPED_TRACE(row.CharId);
        Meet(row);
        for (int attack = 0; attack < kAttacks; ++attack) {
            // Waiting for both the start and the end of an attack keeps the loop from counting the
            // same one twice.
            ASSERT_TRUE(WaitUntil([&] { return fighter->State() == FSM_State::AtkState; }, 20)) << "it never attacked";
            ASSERT_TRUE(WaitUntil([&] { return fighter->State() != FSM_State::AtkState; }, 5)) << "its attack hangs";
        }
        EXPECT_GT(fighter->battleStasInfo.moveDist * Ahead(1), 1);
        // No further attack may start, and the two seconds let blows still in flight arrive before
        // they are counted.
        fighter->SetCurrCharStat(CharStatType::AtkRange, -1);
        fighter->SetCurrCharStat(CharStatType::MoveSpeed, 0);
        Wait(2);
        // Damage divided by Atk gives the number of blows: a fighter with AtkCount 2 must land 4 *
        // 2 = 8.
        EXPECT_NEAR((kDummyHp - Hp(dummy)) / fighter->currCharStat().Atk, kAttacks * row.AtkCount, 0.01) << "hits";
        ExpectDeathToLeaveNothing();
    }
}

TEST_P(RosterTest, EverySkillTakesEffectFromWhereItIsFirstCast) {
    for (const SkillInfo& skill : SkillTable::instance->Rows()) {
        const CharInfo& row = CharTable::instance->GetCharInfo(skill.CharId);
        if (row.IsCamp) continue;
        SCOPED_TRACE(row.CharId);
        Meet(row);
        // Something for every debuff to lower, and a camp to tunnel to.
        CharInfo sturdy = dummy->charInfo();
        sturdy.PhyDef = sturdy.MagDef = 1;
        sturdy.MoveSpeed = 100;
        dummy->SetDie();
        dummy = WithoutLuck(Spawn(dummy->IsUnit(), sturdy, Ahead(kStartGap)));
        dummy->SetCurrCharStat(CharStatType::MoveSpeed, 0);
        Spawn(dummy->IsUnit(), "camp", Ahead(3 * kStartGap));
        fighter->SetCurrCharStat(CharStatType::SkillTrigger, 100);
        // Keeps the fighter from ordinary attacks, so that Hp lost by the dummy can be put down to
        // the skill.
        fighter->SetCurrCharStat(CharStatType::AtkRange, -1);
        // A heal could not show on a fighter at full Hp.
        fighter->SetDamageByMaxHP(50);

        const CharStat dummyBefore = dummy->currCharStat(), ownBefore = fighter->currCharStat();
        std::vector<SkillItem> pending = skill.SkillItemList;
        // Relies on the order of FSM_State: the states after AtkState count as casting.
        const auto isCasting = [&] { return fighter->State() > FSM_State::AtkState; };
        EXPECT_TRUE(WaitUntil(isCasting, 20)) << "it never cast";
        // Keeps a second cast from following the first.
        fighter->SetCurrCharStat(CharStatType::SkillTrigger, -1);
        WaitUntil(
            [&] {
                // Effects start and end at different times, so each is struck off when first seen
                // and need not last until the others show.
                std::erase_if(pending,
                              [&](const SkillItem& item) { return HasTakenEffect(item, dummyBefore, ownBefore); });
                return pending.empty();
            },
            5);
        for (const SkillItem& item : pending) ADD_FAILURE() << EnumName(item.SkillType) << " had no effect";
        EXPECT_TRUE(WaitUntil([&] { return fighter->battleStasInfo.skillCount > 0 && !isCasting(); }, 5))
            << "its skill hangs";
        ExpectDeathToLeaveNothing();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, RosterTest,
                         testing::Values(Setting{true, 1.3f}, Setting{false, 1.3f}, Setting{true, 2.5f},
                                         Setting{false, 2.5f}),
                         [](const auto& info) {
                             // The suffix splits at 2, so 1.3 gives Normal and 2.5 gives Fast.
                             // Names must be unique, so another speed would need a suffix of its
                             // own.
                             return std::string(info.param.isUnit ? "Player" : "Enemy") +
                                    (info.param.speed > 2 ? "Fast" : "Normal");
                         });

}  // namespace
}  // namespace velmora::test
