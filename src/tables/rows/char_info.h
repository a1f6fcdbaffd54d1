// A row of the character table: one kind of hero, evolved hero, enemy, boss or camp.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "tables/rows/buff_info.h"
#include "tables/rows/char_enums.h"

namespace velmora {

class TableSheet;

/// The first rows of the characters are the heroes that can be collected.
inline constexpr int kHeroCount = 47;

/// The buffs of one transcend stage.
struct TranscendBuffInfo {
    std::vector<BuffInfo> BuffInfoList;
};

struct PieceBuffInfo {
    velmora::BuffType BuffType{};
    velmora::TargetType TargetType{};
    double Value = 0;
};

struct CharInfo {
    int MP = 0;  ///< Mana cost of summoning.
    int Population = 0;
    int Chapter = 0;  ///< The chapter a hero belongs to; 0 marks a soldier.
    int Line = 0;     ///< Battle lane, 1 to 5.
    std::string CharId;
    velmora::Tribe Tribe{};
    velmora::CharAttribute CharAttribute{};
    velmora::CharType CharType{};
    velmora::BulletRangeType BulletRangeType{};
    velmora::SpecialSkillType SpecialSkillType{};
    int Grade = 0;  ///< From 1.
    float Scale = 0;
    float ScaleUI = 0;
    velmora::CharSize CharSize{};  ///< Sizes its hit effects.
    bool IsReverse = false;        ///< Drawn facing the other way.
    bool IsCamp = false;
    bool IsBoss = false;
    bool IsEvolve = false;
    velmora::AtkType AtkType{};
    bool IsAir = false;
    velmora::AtkRangeType AtkRangeType{};
    velmora::HitDir HitDir{};
    bool IsUseCurrPos = false;
    velmora::AtkPosType AtkPosType{};
    float DamageRange = 0;  ///< Reach of an area hit.
    bool HasBullet = false;
    velmora::BulletType BulletType{};
    float BulletMoveSpeed = 0;
    float BulletRange = 0;
    HitEffType AtkHitEffType{};
    int AtkCount = 0;  ///< Hits of one attack.
    int BulletAtkCount = 0;
    float AtkDelay = 0;
    float AtkAnimClipTime = 0;
    double Atk = 0;
    double Hp = 0;
    double PhyDef = 0;
    double MagDef = 0;
    float AtkSpeed = 0;  ///< A time: less is faster.
    float AtkRange = 0;
    float MoveSpeed = 0;
    float CharInterval = 0;  ///< Seconds between two summons.
    float Explore = 0;
    std::vector<BuffInfo> AbilityBuffInfoList;  ///< They count once the hero is evolved.
    bool HasTribeSkill = false;
    std::string EvolveChar;  ///< Repeats CharId.
    bool CanTranscend = false;
    std::vector<std::string> TranscendMat1List;
    std::vector<std::string> TranscendMat2List;
    std::vector<std::string> TranscendMat3List;
    std::vector<BuffInfo> CharLvSkillBuffInfoList;
    /// Entry s is transcendence s + 1, up to the last with materials; one without them gives nothing.
    std::vector<TranscendBuffInfo> TranscendBuffInfoList;
    std::string MajorCharID;  ///< Set by the battle on its copy of a camp's row: the owner's user id.
};

/// The heroes among the character rows: the first kHeroCount, or every row of a shorter table.
inline std::span<const CharInfo> HeroRows(std::span<const CharInfo> rows) {
    return rows.first(std::min<std::size_t>(kHeroCount, rows.size()));
}

std::vector<CharInfo> ReadCharRows(const TableSheet& sheet);
/// The column of entry `index` of a row's CharLvSkillBuffInfoList, such as "LvSkillBuffType7": the level skills
/// leave no empty slot between them.
std::string LevelSkillColumn(std::size_t index);

}  // namespace velmora
