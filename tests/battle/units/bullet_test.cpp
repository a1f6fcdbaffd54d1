// Bullets on the field: the camps' shots, and bullets that have nothing to aim at or nothing to play.
#include "battle/units/arena_test.h"
#include "battle/units/bullet_base.h"
#include "engine/scene/world.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/camp_upgrade_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/skill_table.h"

namespace velmora::test {
namespace {

class BulletTest : public ArenaTest {
protected:
    static void ReachCampStep(int step) {
        GameData::instance->userInfo.CampUpgradeCount =
            CampUpgradeTable::instance->GetCampUpgradeInfoByStep(step).LabBuffUpgrade;
    }

    /// The chosen fast speed with the team's whole speed bonus.
    static float FastestBattleSpeed() {
        return PuzzleManager::kFastSpeed * (1 + static_cast<float>(CommonTable::instance->MaxGameSpeed) / 100);
    }
    static float FastestWalk() {
        return std::ranges::max(CharTable::instance->tableList, {}, &CharInfo::MoveSpeed).MoveSpeed;
    }

    /// A dummy that walks towards the other side at `walk`.
    static Ref<CharBase> SpawnWalker(bool isUnit, float x, float walk) {
        const Ref<CharBase> walker = SpawnDummy(isUnit, x);
        walker->SetCurrCharStat(CharStatType::MoveSpeed, walk);
        return walker;
    }

    /// Whether a camp at x 0 that fires at a foe `aim` away hurts one that starts `other` away. Both walk at `walk`.
    static bool Hurts(bool isUnit, std::string_view campId, float aim, float other, float walk = 0) {
        const float towards = isUnit ? 1 : -1;
        const Ref<CharBase> camp = WithoutLuck(Spawn(isUnit, campId, 0));
        SpawnWalker(!isUnit, aim * towards, walk);
        const Ref<CharBase> foe = SpawnWalker(!isUnit, other * towards, walk);
        Step(5);
        camp->SetAtk();
        const bool isHurt = WaitUntil([&] { return Hp(foe) < kDummyHp; }, 2);
        Field().RemoveAllCharFromTeam();
        Wait(2);
        return isHurt;
    }

    /// Frames of that length until the condition holds, for at most `seconds`.
    static bool WaitUntilInFramesOf(float frameSeconds, const std::function<bool()>& condition, float seconds) {
        for (float waited = 0; waited < seconds && !condition(); waited += frameSeconds)
            World::Get().Step(frameSeconds);
        return condition();
    }

    static bool HasNoBullet() {
        return std::ranges::none_of(Spawned(),
                                    [](const std::string& name) { return name.find("_bullet") != name.npos; });
    }
};

// It follows its target and comes down beside it, on the same path at every speed.
TEST_F(BulletTest, ACampHitsWhatIsInItsRangeAtEverySpeedStandingOrWalking) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        if (!row.IsCamp) continue;
        for (const float speed : {PuzzleManager::kNormalSpeed, PuzzleManager::kFastSpeed, FastestBattleSpeed()}) {
            Field().ChangeBattleSpeed(speed);
            for (const float share : {0.2f, 0.7f, 1.0f, kNearestReach}) {
                const float distance = share * row.AtkRange;
                EXPECT_TRUE(Hurts(row.CharId == "camp", row.CharId, distance, distance))
                    << row.CharId << " at speed " << speed << ", " << distance << " away";
                // One that starts nearer would walk past it.
                if (share < 0.5f) continue;
                EXPECT_TRUE(Hurts(row.CharId == "camp", row.CharId, distance, distance, FastestWalk()))
                    << row.CharId << " at speed " << speed << ", walking from " << distance << " away";
            }
        }
    }
}

// It flies to where its target stood, so a walker faster than any in the tables may get away; but neither the frame
// rate nor the battle's speed may let one get away.
TEST_F(BulletTest, AnAreaMissileCatchesTheFastestWalkerAtEverySpeedAndFrameRate) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        if (row.BulletType != BulletType::Missile || row.AtkRangeType != AtkRangeType::Range || row.IsEvolve) continue;
        for (const float speed : {PuzzleManager::kNormalSpeed, PuzzleManager::kFastSpeed, FastestBattleSpeed()}) {
            for (const float frameSeconds : {1 / 60.0f, 1 / 30.0f, 1 / 20.0f}) {
                Field().ChangeBattleSpeed(speed);
                const Ref<CharBase> sender = WithoutLuck(Arena::Spawn(true, row, -500));
                const Ref<CharBase> foe = SpawnWalker(false, row.AtkRange, FastestWalk());
                Step(5);
                Field().SpawnBullet(sender, foe, {0, 20, 0}, false, BulletAnimOpt::None, 1);
                EXPECT_TRUE(WaitUntilInFramesOf(
                    frameSeconds, [&] { return Hp(foe) < kDummyHp; }, 2))
                    << row.CharId << " at speed " << speed << " in frames of " << frameSeconds << " s";
                Field().RemoveAllCharFromTeam();
                Wait(2);
            }
        }
    }
}

TEST_F(BulletTest, ResearchWidensTheCampsPlainShotAndItsSkillShot) {
    for (const int step : {0, 3}) {
        SCOPED_TRACE(step);
        ReachCampStep(step);
        auto& owned = GameData::instance->LabBuffs(BuffCat::Camp);
        owned.clear();
        constexpr float kAim = 30;
        float beyond = kAim;
        while (Hurts(true, "camp", kAim, beyond)) beyond += 2;
        EXPECT_GT(beyond, kAim);
        owned = {{LabBuffTable::instance->GetLabBuff("camp_damagerange"), 5}};
        EXPECT_TRUE(Hurts(true, "camp", kAim, beyond + 2));
        EXPECT_FALSE(Hurts(true, "camp", kAim, beyond + 6));
    }
}

TEST_F(BulletTest, ACampsShotCarriesItsSkillInPvPToo) {
    Field().BattleType = BattleType::PvP;
    ReachCampStep(3);
    const Ref<CharBase> camp = Spawn(true, "camp", 0), foe = SpawnDummy(false, 30);
    Step(5);
    camp->SetAtk();
    ASSERT_TRUE(WaitUntil([&] { return Hp(foe) < kDummyHp; }, 4));
    EXPECT_THAT(foe->skillApplyInfoList(), testing::SizeIs(1)) << "the stun";
}

TEST_F(BulletTest, ABulletWithNobodyToAimAtLeavesTheField) {
    for (const CharInfo& row : CharTable::instance->tableList) {
        const SkillInfo* skill = SkillTable::instance->FindSkillInfo(row.CharId);
        const bool hasSkillBullet = skill && skill->HasBullet;
        if (row.IsEvolve || !(row.HasBullet || hasSkillBullet)) continue;
        const Ref<CharBase> sender = Spawn(true, row, 0);
        Step(5);
        if (row.HasBullet) Field().SpawnBullet(sender, {}, sender->Position(), false, BulletAnimOpt::None, 1);
        if (hasSkillBullet) Field().SpawnBullet(sender, {}, sender->Position(), true, BulletAnimOpt::None, 1);
        Field().RemoveAllCharFromTeam();
        ASSERT_TRUE(WaitUntil(HasNoBullet, 5)) << row.CharId;
    }
}

// The piercing arrow's figure has neither a "hit" nor a "play".
TEST_F(BulletTest, ABulletWhoseFigureLacksItsKindsAnimationStillEnds) {
    using enum BulletType;
    for (const BulletType type : {Arrow, Missile, BulletType::Spawn, SpawnPos, Attach, TweenMeteo}) {
        SCOPED_TRACE(EnumName(type));
        CharInfo row = CharTable::instance->GetCharInfo("straweye");
        row.BulletType = type;
        const Ref<CharBase> sender = Arena::Spawn(true, row, -500), foe = SpawnDummy(false, 10);
        Step(5);
        Field().SpawnBullet(sender, foe, {0, 20, 0}, false, BulletAnimOpt::None, 1);
        EXPECT_TRUE(WaitUntil(HasNoBullet, 5));
        EXPECT_EQ(Hp(foe) < kDummyHp, type == Arrow || type == Missile);
        Field().RemoveAllCharFromTeam();
    }
}

}  // namespace
}  // namespace velmora::test
