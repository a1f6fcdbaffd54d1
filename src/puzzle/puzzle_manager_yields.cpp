// What the board gives the battle: mana, skill points, the attack bonus and damage. The amounts are in match_yields.h.
#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/flow/use_skill_manager.h"
#include "battle/units/char_base.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "player/game_data.h"
#include "puzzle/battle_hud.h"
#include "puzzle/match_yields.h"
#include "puzzle/max_mp_level_up.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/puzzle_utils.h"
#include "puzzle/summon_decks.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

/// About as long as the trails take to reach the field.
constexpr double kDamageDelaySeconds = 0.8;

// Adds up what each hero of the current team gives to this kind of block, from its table row and
// its Transcend. Blank slots are skipped because they have no hero to look up.
double GetCharPuzzleBuffValue(BuffType type) {
    double sum = 0;
    for (const std::string& objectId : GameData::instance->GetCurrentTeamExceptNone()) {
        if (objectId == MyStrings::Blank) continue;
        const GD_Char hero = GameData::instance->GetGDCharFromObjectId(objectId);
        sum += HeroPuzzleBuff(CharTable::instance->GetCharInfo(hero.CharId), hero.Transcend, type);
    }
    return sum;
}

/// True when that fills the bar.
bool AddMana(float amount, int upgrades) {
    float& mana = GameData::instance->userInfo.MP;
    const float ceiling = PuzzleUtils::GetCurrentMaxMP(upgrades);
    // Only the call that crosses the ceiling reports it: with a ceiling of 100, mana of 95 plus 10
    // gives true and is stored as 100, and the next call gives false because the bar is already
    // full.
    const bool isJustFilled = mana < ceiling && mana + amount > ceiling;
    mana = std::min(mana + amount, ceiling);
    return isJustFilled;
}

void AddSkillPoints(float amount) {
    GameData::instance->userInfo.SP += amount;
    UseSkillManager::instance->CheckUseAbleButton(/*isWithSound=*/true);
}

}  // namespace

void PuzzleManager::Yield(const PuzzleMatchInfo& match, int comboCount) {
    const CommonTable& table = *CommonTable::instance;
    // Joins the player's research with the team's hero bonus for one kind of yield. It runs inside
    // the cases, so a kind that does not call it looks neither up.
    const auto pay = [&](const NamedResearch& research) {
        const YieldBonus bonus{LabBuffTable::ValueOf(research), GetCharPuzzleBuffValue(research.type)};
        return MatchYield(table, match, comboCount, bonus);
    };

    switch (match.puzzleBlockType) {
        case PuzzlePointType::MP:
            if (AddMana(pay(research::kPuzzleMpUp), maxUpStep)) {
                PlayBattleSound(SfxType::sfx_max_mana);
            }
            break;
        case PuzzlePointType::AP:
            PuzzleAddAtk += pay(research::kPuzzleAtkUp);
            _hud->ShowAtkBonus(PuzzleAddAtk);
            for (const Ref<CharBase>& fighter : BattleManager::instance->GetUnitFriend()) {
                // Fighters receive the running total, not this match's share: matches worth 5 and
                // then 3 pass 5 and then 8.
                fighter->AddCharStatByPuzzle(CharStatType::Atk, PuzzleAddAtk);
            }
            break;
        case PuzzlePointType::MPSP: {
            const float amount = pay(research::kPuzzleMpSpUp);
            // The same amount goes to both pools, and the result of AddMana is dropped, so the
            // full-bar sound is not played here.
            AddMana(amount, maxUpStep);
            AddSkillPoints(amount);
            break;
        }
        case PuzzlePointType::SP: AddSkillPoints(pay(research::kPuzzleSpUp)); break;
        case PuzzlePointType::Atk: {
            const NamedResearch& named = research::kPuzzleDamageUp;
            const auto* research = GameData::instance->FindLabBuff(named.category, named.id);
            Scheduler::Run(DealPuzzleDamage(PuzzleDamage(table, match.count, comboCount, research)));
            break;
        }
        case PuzzlePointType::Empty: break;
    }
    UpdateGameMoneyLabel();
    _decks->CheckAbleChar();
}

Routine PuzzleManager::DealPuzzleDamage(double damage) {
    co_await Seconds(kDamageDelaySeconds);
    // The battle may end or be reset during the wait, so its state is read again before anyone is
    // hurt.
    if (!isReady || BattleManager::instance->IsBattleDone) co_return;
    // A copy, because those who die leave the list.
    const FighterList enemies = BattleManager::instance->GetUnitEnemy();
    for (const Ref<CharBase>& enemy : enemies) enemy->StartPuzzleDamage(damage);
}

void PuzzleManager::DefaultAddMP() {
    if (Time::Scale() == 0 || IsLoading) return;
    const int research = ToInt(LabBuffTable::ValueOf(research::kMpSpeedUp));
    // Mana per second is scaled by the frame and by the battle speed: 10 a second over a 0.02
    // second frame at speed 1.3 adds 0.26.
    const float regained = ManaPerSecond(*CommonTable::instance, research, maxUpStep) * Time::Delta() * Speed;
    if (AddMana(regained, maxUpStep)) PlayBattleSound(SfxType::sfx_max_mana);
    UpdateGameMoneyLabel();
    _decks->CheckAbleChar();
    MAXMPLevelUp::instance->CheckMPMaxUp();
}

}  // namespace velmora
