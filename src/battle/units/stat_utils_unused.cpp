/*
 * Works out figures that rest on the stat and buff totals: a hero's attack power, the gold price
 * of levels, the cash price of an automatic quest. It also places the marker nodes that show
 * positions and ranges. Prices are first computed raw from CommonTable, which must be loaded by
 * then, and pass once through GetTotalStat for the stage team. The power functions gather one
 * total per stat and leave the formula to CalcCharAtkPower.
 */
#include "battle/units/battle_utils.h"
#include "battle/units/buff_sums.h"
#include "battle/units/buff_utils.h"
#include "battle/units/stat_utils.h"
#include "core/my_strings.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Grade and level both count from 1. Level 1 costs the grade's starting price and each further
// level multiplies it: with a start of 100 and an increase of 10, level 3 costs 100 * 1.1^2 = 121.
double LevelUpPrice(int grade, int level) {
    const CommonConstants& table = *CommonTable::instance;
    return table.InitCharLvUpGoldGrade.at(grade - 1) *
           std::pow(1 + table.IncCharLvUpGold.at(grade - 1) * 0.01, level - 1);
}

/// Moves the node's marker of that type, or makes it and answers it.
Ref<Node> PlaceGizmo(Ref<Node> go, GizmoType type, Vec3 position) {
    // SkillAtkPos borrows the AtkPos template, so both types move the same marker. The search
    // below relies on a copy being named after its template plus "(Clone)"; otherwise each call
    // would add another marker.
    const std::string name = EnumName(type == GizmoType::SkillAtkPos ? GizmoType::AtkPos : type) + "Gizmo";
    const Ref<Node> existing = go->Find(name + "(Clone)");
    const Ref<Node> marker = existing ? existing : Template::Named(name).Instantiate(go);
    marker->SetPosition(position);
    // Null tells ShowRangeGizmo that the marker was there already and has its scale.
    return existing ? nullptr : marker;
}

}  // namespace

double StatUtils::GetCharAtkPower(StatUseType use, const std::string& userId, const GD_Char& gd_char,
                                  const CharInfo& charInfo) {
    using enum BuffType;
    const auto total = [&](BuffType type) { return GetTotalStat(use, userId, type, gd_char, charInfo); };
    // A hero with any other AtkType is rated with an Atk of 0.
    const bool hasOneKindOfAttack = charInfo.AtkType == AtkType::Physical || charInfo.AtkType == AtkType::Magic;
    return CalcCharAtkPower(hasOneKindOfAttack ? total(Atk) : 0, total(Hp), total(PhyDef), total(MagDef),
                            total(AtkSpeed), total(Evade), total(CriDamage), total(CriPercent));
}

double StatUtils::GetLvSkillBuffStat(BuffType buffType, const GD_Char& gd_char, const CharInfo& charInfo) {
    if (gd_char.objectId == MyStrings::None || !IsFighterStat(buffType)) return 0;
    // Only buffs aimed at the hero itself count here; what it lends to allies is left out.
    return SumOfBuffs(UnlockedLvSkills(gd_char, charInfo), buffType, IsOnlyMeTarget);
}

double StatUtils::GetAllyBuffStatWithBuffInfoList(BuffType buffType, const std::vector<BuffInfo>& buffs) {
    return SumOfBuffs(buffs, buffType, IsAllyBuffTarget) + SumOfBuffs(buffs, BuffType::OurCampHp, IsOnlyCampTarget);
}

// Types without a pair come back unchanged, and so does each result, so mapping twice does no
// harm.
BuffType BuffUtils::GetNormalBuffType(BuffType buffType) {
    using enum BuffType;
    switch (buffType) {
        case RebirthSoulPlus: return RebirthSoul;
        case RebirthStartFloorPlus: return RebirthStartFloor;
        case DungeonCompleteTimePlus: return DungeonCompleteTime;
        case DungeonMaterialPlus: return DungeonMaterial;
        case QuestCompleteTimePlus: return QuestCompleteTime;
        case GameSpeedPlus: return GameSpeed;
        case OfflineSpeedPlus: return OfflineSpeed;
        case QuestOpenGoldPlus: return QuestOpenGold;
        case DungeonBossTicketChargeTimePlus: return RaidTicketChargeTimePlus;
        default: return buffType;
    }
}

double BuffUtils::GetTotalCharLvUpGoldPriceValue(int grade, int level) {
    return GetTotalStat(BuffTeamType::StageTeam, LevelUpPrice(grade, level), BuffType::CharLvUpGold);
}

// Adds the raw prices of steps 1 to `level` inclusive and applies the buff once to the sum. With a
// start of 100 and an increase of 10, level 3 sums 100 + 110 + 121 = 331.
double BuffUtils::GetTotalCharLvUpGoldPriceValueAccu(int grade, int level) {
    double sum = 0;
    for (int step = 1; step <= level; ++step) sum += LevelUpPrice(grade, step);
    return GetTotalStat(BuffTeamType::StageTeam, sum, BuffType::CharLvUpGold);
}

int BuffUtils::GetAutoQuestCashValue(int orgCash) {
    // Rounds down: a buffed price of 9.9 becomes 9.
    return ToInt(std::floor(GetTotalStat(BuffTeamType::StageTeam, orgCash, BuffType::QuestAutoCashDiscountPlus)));
}

void BattleUtils::ShowPosGizmo(Ref<Node> go, GizmoType type, bool hasSlot, Vec3 pos) {
    if (hasSlot) PlaceGizmo(go, type, pos);
}

void BattleUtils::ShowRangeGizmo(Ref<Node> go, float range, float scale, GizmoType type, bool hasSlot, Vec3 pos) {
    if (!hasSlot) return;
    if (const Ref<Node> made = PlaceGizmo(go, type, pos))
        made->SetLocalScale({made->Get<Widget>()->Width() * range / scale * 2, 1, 1});
}

double BattleUtils::GetAtkPower(const GD_Char& gd_char, const CharInfo& charInfo, StatUseType use,
                                const std::string& userId) {
    return StatUtils::GetCharAtkPower(use, userId, gd_char, charInfo);
}

}  // namespace velmora
