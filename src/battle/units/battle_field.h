// The half of BattleManager that the fighters use: the two sides, the target searches, the battle's speed, and the
// spawning of fighters, bullets, effects and numbers. It also holds the few facts about the running battle that they
// read. Like everything in a battle, it belongs to the main thread.
//
// `isUnit` is true for the player's side. A search takes the side that asks, and looks at the other one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "battle/units/battle_type.h"
#include "battle/units/side_list.h"
#include "engine/base/math.h"
#include "player/gd_char.h"
#include "tables/rows/char_info.h"

namespace velmora {

class BulletBase;
class Node;
class Skeleton;
struct PvPUserInfo;

/// Which of a volley's three bullets it is.
enum class BulletAnimOpt { None, move_low, move_mid, move_high };

class BattleField {
public:
    static constexpr int kDefaultBattleTextLayer = 7000;
    static constexpr int kLastBattleTextLayer = 7499;

    /// The battle manager. Throws while there is none.
    static BattleField& Current();

    // Set by the battle's flow.
    velmora::BattleType BattleType = BattleType::Stage;
    bool IsBattleDone = true;
    /// The boosted retries of a failed stage.
    bool IsUnitAtkPower3X = false;
    bool IsUnitAtkPower5X = false;
    /// The draw order of the latest damage number.
    int BattleTextLayer = kDefaultBattleTextLayer;
    /// A point of the screen's UI that no damage or heal number rises above: the foot of the battle's top bar, which
    /// would hide it. Set by the battle's controls; none leaves the numbers free.
    Ref<Node> numberCeiling;
    int unitSummonCount = 0;
    int enemySummonCount = 0;
    /// The matched opponent; null before the first match of a run.
    std::shared_ptr<PvPUserInfo> otherPvPUserInfo;
    FighterList confusedCharList;

    bool IsStageOrPvP() const { return BattleType == BattleType::Stage || BattleType == BattleType::PvP; }
    bool IsOpponent(std::string_view userId) const;
    /// 3, 5 or 1.
    int AtkPowerBoost() const { return IsUnitAtkPower3X ? 3 : IsUnitAtkPower5X ? 5 : 1; }
    float CharScale() const { return _charScale; }

    /// With the team's bonus; 0 while paused.
    float BattleSpeed() const { return _battleSpeed; }
    void ChangeBattleSpeed(float baseSpeed);
    void BattleSpeedApply(float speed);
    void BattleSpeedRefresh() {}
    void BattleSpeedRefreshOnBase() {}
    float BattleCenterXPos() const { return _battleCenterXPos; }
    void UpdateBattleCenterXPos();

    /// The live lists, camps included. Walk a copy when the walk may kill or confuse.
    const FighterList& GetUnitFriend() const { return _unitList.Fighters(); }
    const FighterList& GetUnitEnemy() const { return _enemyList.Fighters(); }
    void AddCharToTeam(bool isUnit, Ref<CharBase> fighter);
    void RemoveCharFromTeam(bool isUnit, Ref<CharBase> fighter, bool isAfterConfusion);
    /// Takes every listed fighter off the field.
    void RemoveAllCharFromTeam();
    /// A fighter reports that it has moved from `oldX`, hidden itself or come into sight.
    void UpdateCharPlace(const CharBase& fighter, float oldX);
    void NotifyUnitSpawnedForCameraFollow(Ref<CharBase> fighter);

    // These ask about the side that is named.
    bool IsCharExistInTeam(bool isUnit, Ref<CharBase> fighter) const { return Side(isUnit).Contains(fighter); }
    bool IsAliveAggroChar(bool isUnit, Ref<CharBase> fighter) const { return IsCharExistInTeam(isUnit, fighter); }
    bool IsAllCharDiedExceptCamp(bool isUnit) const;
    bool IsExistBossChar(bool isUnit) const;
    Ref<CharBase> GetMyCamp(bool isUnit) const { return Side(isUnit).Camp(); }
    Ref<CharBase> GetPlayerCamp() const { return GetMyCamp(true); }
    Ref<CharBase> GetEnemyCamp() const { return GetMyCamp(false); }
    /// The player's front-most fighter, which may be the camp; and the enemy's, which may not.
    Ref<CharBase> GetFirstPosUnit() const;
    Ref<CharBase> GetFirstPosUnitByEnemy() const;
    /// The first fighter made from that hero record, the player's side first.
    Ref<CharBase> FindCharByObjectId(std::string_view objectId) const;
    bool IsExistInOpponentListCauseConfusion(bool isUnit, std::string_view objectId) const;

    // The searches. A side with nobody on it finds nothing.
    Ref<CharBase> GetNearestEnemyChar(bool isUnit, Vec3 pos, float atkRange, bool isIncludeCamp) const;
    /// With `isDebuffIgnoreSkill`, those under a magic shield are left out and shown to be immune.
    FighterList GetRangeEnemyCharList(bool isUnit, Vec3 pos, float atkRange, bool isIncludeCamp,
                                      bool isDebuffIgnoreSkill);
    Ref<CharBase> GetSpecificEnemyInRange(bool isUnit, Ref<CharBase> target, Vec3 pos, float range) const;
    bool IsEnemyCampInAtkRange(bool isUnit, Vec3 pos, float atkRange) const;
    Ref<CharBase> GetEnemyCamp(bool isUnit) const;
    void CancelStealth(bool isUnit);
    static bool IsEnemyCharBaseInDamageRange(Vec3 pos, Ref<CharBase> fighter, float range);

    /// The two additions are the wave's percents. The fighter's template must be in the "Char" pool.
    Ref<CharBase> SpawnChar(bool isUnit, GD_Char gd_char, const CharInfo& charInfo, Vec3 spawnPos, bool isClone,
                            double enemyHpAddBuff, double enemyAtkAddBuff, float addScale,
                            std::optional<std::string> userId, bool isCampSummon);
    Ref<BulletBase> SpawnBullet(Ref<CharBase> sender, Ref<CharBase> target, Vec3 pos, bool isSkill,
                                BulletAnimOpt bulletAnimOpt, float addScale);
    static float ResizeBulletScale(std::string_view charId, float newScale);

    // These five spawn nothing while a popup is open. `isUnit` is the side of whoever is hurt or healed.
    Ref<Node> SpawnHitEffect(HitEffType hitEffType, CharSize charSize, Vec3 pos);
    Ref<Node> SpawnExplosion_ef(Vec3 pos);
    Ref<Node> SpawnFontEffect(std::string_view effName, Vec3 pos);
    Ref<Node> SpawnHealText(bool isUnit, Vec3 pos, double healValue);
    Ref<Node> SpawnDamageText(bool isUnit, bool isCritical, Vec3 pos, double damageValue);

    /// `localScale` is the parent's, which the effect cancels.
    Ref<Node> SpawnSkillTypeEff(Vec3 pos, Ref<Node> parentTr, float localScale, CharSize charSize,
                                std::string_view effName, int orderInLayer, bool isAutoDestroy);
    void DespawnSkillTypeEff(Ref<Node> tr);

    void AddSkillEffToList(Ref<Skeleton> skelAnim);
    void RemoveSkillEffFromList(Ref<Skeleton> skelAnim);

protected:
    std::vector<Ref<Skeleton>> _skillEffList;
    float _battleSpeedBase = 1;
    float _battleSpeed = 1;
    float _battleCenterXPos = 0;
    float _charScale = 1;

private:
    SideList& Side(bool isUnit) { return isUnit ? _unitList : _enemyList; }
    const SideList& Side(bool isUnit) const { return isUnit ? _unitList : _enemyList; }
    const SideList& Foes(bool isUnit) const;
    /// The short-lived marks of blows, each kind thinned out where they crowd.
    enum class Mark { Hit = 1, Word, Number };
    Ref<Node> SpawnUnlessCovered(std::string_view poolName, std::string_view name, Vec3 pos, Mark mark) const;
    Ref<Node> SpawnNumber(std::string_view name, Vec3 pos, double value) const;

    SideList _unitList;
    SideList _enemyList;
};

}  // namespace velmora
