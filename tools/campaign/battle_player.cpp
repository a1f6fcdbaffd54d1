/*
 * Plays a battle by calling the game's own handlers and managers, step by step, from the lobby and
 * back to it. The two public functions differ in how they start a battle and which result windows
 * they read, but share the loop in between. That loop lets the simulated hands act once per
 * glance, then lets game time pass and samples the camp's health. The outcome comes from whichever
 * result window turns active, so it has to be read before that window is left. A step that does
 * not come about in time, or a closed stage, ends in an Error.
 */
#include "campaign/battle_player.h"

#include <algorithm>
#include <functional>

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/flow/use_skill_manager.h"
#include "battle/units/char_base.h"
#include "campaign/buttons.h"
#include "engine/base/error.h"
#include "engine/text/format.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_char_info_manager.h"
#include "lobby/stage_clear_info.h"
#include "lobby/stage_fail_info.h"
#include "lobby/stage_info_manager.h"
#include "lobby/stage_select_items.h"
#include "online/pvp_lose_info.h"
#include "online/pvp_win_info.h"
#include "player/game_data.h"
#include "playtest/driver.h"
#include "puzzle/max_mp_level_up.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/puzzle_utils.h"
#include "puzzle/recall_character_item.h"
#include "puzzle/summon_decks.h"
#include "puzzle/tutorial_manager.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora::campaign {
namespace {

// The hands act once per glance, so this is also the precision of BattleResult::seconds.
constexpr double kGlanceSeconds = 0.25;
constexpr double kSwipeSeconds = 3, kKeenSwipeSeconds = 1.5;
/// The first mana upgrade is bought once so many heroes stand on the field, and each further one with one hero more.
constexpr int kHeroesBeforeUpgrade = 3;
/// A spell waits for so many enemies, or for a boss.
constexpr int kEnemiesForSpell = 3;
// A share of full health, to be compared with HealthShare.
constexpr double kHealBelow = 0.6;
constexpr double kReturnSeconds = 1.1;

// A fighter hit for more than it had left counts as 0, not as a negative share: -5 of 100 gives 0.
double HealthShare(const CharBase& fighter) {
    return std::max(fighter.currCharStat().Hp / fighter.currCharStat().HPOrigin, 0.0);
}

// The camp stands in the same list as the fighters, so it has to be left out of the count.
int CountTroops(const FighterList& side) {
    return static_cast<int>(std::ranges::count_if(side, [](const auto& fighter) { return !fighter->IsCamp(); }));
}

void Swipe() {
    PuzzleBoard& board = PuzzleManager::instance->Board();
    // Without a hint nothing is swiped. The hint names two cells while the board wants a block and
    // a direction, so the loop looks for the direction in which the target cell lies.
    if (const std::optional<BlockMove> move = FindHint(board.Kinds())) {
        for (const Direction direction : {Direction::UP, Direction::DOWN, Direction::LEFT, Direction::RIGHT}) {
            if (Neighbour(move->from, direction) == move->to) board.Swipe(*board.BlockAt(move->from), direction);
        }
    }
}

void CastSpell() {
    const BattleManager& battle = *BattleManager::instance;
    const FighterList& heroes = battle.GetUnitFriend();
    const auto isHurt = [](const auto& hero) { return !hero->IsCamp() && HealthShare(*hero) < kHealBelow; };
    // Healing takes at least two hurt heroes. It comes before the check on the enemies, so it does
    // not depend on how many of them there are.
    if (std::ranges::count_if(heroes, isHurt) > 1) UseSkillManager::instance->UseSkill(UserSkillType::Heal);
    // Two enemies without a boss end the function here; three of them, or a boss alone, let the
    // attacking spells through.
    if (CountTroops(battle.GetUnitEnemy()) < kEnemiesForSpell && !battle.IsExistBossChar(false)) return;
    for (const UserSkillType spell : {UserSkillType::Meteo, UserSkillType::Invincible, UserSkillType::Fear}) {
        UseSkillManager::instance->UseSkill(spell);
    }
}

/// True while the mana is being saved for an upgrade.
bool UpgradeMana() {
    const BattleManager& battle = *BattleManager::instance;
    const int step = PuzzleManager::instance->maxUpStep;
    const int heroes = CountTroops(battle.GetUnitFriend());
    // With no upgrade yet it takes three heroes, and after two upgrades five. The heroes must also
    // be no fewer than the enemy's troops, or the mana goes into summoning instead.
    const bool isSafe = heroes >= kHeroesBeforeUpgrade + step && heroes >= CountTroops(battle.GetUnitEnemy());
    if (!isSafe || step >= CommonTable::instance->MaxMPStep) return false;
    // The press is repeated at each glance while the conditions hold, and the result is true
    // whether or not the mana sufficed yet.
    MAXMPLevelUp::instance->LevelUPMaxMP();
    return true;
}

// The state of the player's hands within one battle: when to swipe next and whose turn it is in
// the deck. Fight makes a new one for each battle, so neither carries over.
class Hands {
public:
    explicit Hands(Skill skill) : _skill(skill) {}

    // `now` is in seconds since the start of play, as Fight counts them. Summoning comes last,
    // because it competes with the upgrade for mana.
    void Play(double now) {
        PuzzleManager& puzzle = *PuzzleManager::instance;
        // While the board takes no touches the due time stays as it is, so the swipe follows at
        // the first glance at which the board is free again.
        if (now >= _nextSwipe && puzzle.Board().TakesTouches()) {
            Swipe();
            // Counted from now and not from the time that was due, so a late swipe is not followed
            // by hurried ones.
            _nextSwipe = now + (_skill == Skill::keen ? kKeenSwipeSeconds : kSwipeSeconds);
        }
        if (!CampAtkManager::instance->IsCoolTime) CampAtkManager::instance->OnCampAtkButtonClick();
        if (_skill != Skill::automatic) {
            CastSpell();
            // Summoning now would spend the mana that is being saved.
            if (UpgradeMana()) return;
        }
        const SummonDecks::Deck& deck = puzzle.Decks().ActiveDeck();
        // The cards go strictly in turn: in a deck of five, the card after seven summons is the
        // one at index 2. If that card is not ready the hands wait for it and do not try the next
        // one.
        if (RecallCharacterItem& card = *deck.at(_summons % deck.size()); card.IsAble() && !puzzle.IsNoMoreMoves) {
            card.ClickBtnRecall();
            // Counts presses, so the turn passes on only once a card has been played.
            ++_summons;
        }
    }

private:
    Skill _skill;
    // The first swipe comes after three seconds at each skill; the keen interval applies from the
    // second one on.
    double _nextSwipe = kSwipeSeconds;
    std::size_t _summons = 0;
};

// The order matters: the tab sets the difficulty, the chapter is sought within it, and the stage
// is picked from the chapter that is then on show.
void Enter(playtest::Driver& game, const StageInfo& stage) {
    MenuManager::instance->ShowStageInfo();
    StageInfoManager& map = *StageInfoManager::instance;
    for (const Ref<ColorTabBtn>& tab : map.GetNode().GetAllInChildren<ColorTabBtn>()) {
        if (tab->difficultyType == stage.DifficultyType) Press(*tab, "OnDifficultyClick");
    }
    // Goes one chapter at a time, and needs MoveChapter to change CurrChapter at once, as no game
    // time passes in the loop.
    while (map.CurrChapter != stage.Chapter) {
        map.MoveChapter(map.CurrChapter < stage.Chapter ? MoveChapterType::Next : MoveChapterType::Prev);
    }
    // Stages count from 1 within their chapter and the items from 0, so the fourth stage is item
    // 3.
    Press(*map.GetNode().GetAllInChildren<ChapterItem>().at(stage.ChapterStageNum - 1), "SelectChapterItem");
    // Checks that the press really chose the stage; otherwise the battle would start on another
    // one and be logged under the wrong number.
    if (GameData::instance->userInfo.CurrStage != stage.StageNum) throw Error(stage.StageId + " is not open");
    Press(map, "BattleReady");
    Press(*StageCharInfoManager::instance, "OnBattleStartButton");
    // The condition also acts: each time it is asked, it presses on through a tutorial that is
    // showing, which would otherwise wait for the player.
    game.WaitUntil(
        [] {
            TutorialManager& tutorial = *TutorialManager::instance;
            if (tutorial.IsActiveAndEnabled()) Press(tutorial, "OnNextButtonClick");
            return PuzzleManager::instance->isReady;
        },
        stage.StageId + " has not started");
}

/// From the start of play to the fall of a camp.
BattleResult Fight(playtest::Driver& game, Skill skill, int timeLimit, const std::string& name) {
    BattleResult result;
    const BattleManager& battle = *BattleManager::instance;
    // The time is added up from the glances, not read from a clock. It grows after the wait and
    // the health sample, so the first play is at 0.
    for (Hands hands(skill); !battle.IsBattleDone; result.seconds += kGlanceSeconds) {
        if (result.seconds > timeLimit) throw Error(name + " does not end");
        hands.Play(result.seconds);
        game.Wait(kGlanceSeconds);
        // There may be no camp to ask, and then the last known minimum stands.
        if (const auto camp = battle.GetPlayerCamp())
            result.campHealth = std::min(result.campHealth, HealthShare(*camp));
    }
    return result;
}

// Popups are cleared twice: first those over the result window, then, after the wait, those that
// the lobby brings up on arrival.
void ReturnToLobby(playtest::Driver& game, const std::function<void()>& leaveResult) {
    ClosePopups();
    leaveResult();
    game.Wait(kReturnSeconds);
    ClosePopups();
}

}  // namespace

BattleResult PlayStage(playtest::Driver& game, int stageNum, Skill skill) {
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(stageNum);
    Enter(game, stage);
    BattleResult result = Fight(game, skill, CommonTable::instance->StageBattleTime, stage.StageId);

    StageClearInfo& won = *StageClearInfo::instance;
    StageFailInfo& lost = *StageFailInfo::instance;
    // Either window may come up, and some time after the battle is done, so both are watched.
    game.WaitUntil([&] { return won.IsActiveAndEnabled() || lost.IsActiveAndEnabled(); },
                   stage.StageId + " shows no result");
    result.isWin = won.IsActiveAndEnabled();
    // ClearStar is read for a win alone; a loss gives 0 stars, whatever that window holds.
    result.stars = result.isWin ? won.ClearStar : 0;
    result.gold = PuzzleManager::instance->RealGetStageGoldValue;
    ReturnToLobby(game, [&] { result.isWin ? won.GoMenu() : lost.OnGoMenuButtonClick(); });
    return result;
}

BattleResult PlayPvP(playtest::Driver& game, PvPChannelId channel, const PvPUserInfo& rival, Skill skill) {
    // The channel, the rival and the ally buffs are all set before PvPStart. The rival is copied,
    // so the battle does not depend on the caller's object.
    GameData::instance->CurrPvPChannelId = channel;
    BattleManager::instance->otherPvPUserInfo = std::make_shared<PvPUserInfo>(rival);
    GameMaster::instance->UpdateAllyBuffInfoList();
    MenuManager::instance->PvPStart();
    const std::string name = "a battle in " + std::string(EnumName(channel));
    game.WaitUntil([] { return PuzzleManager::instance->isReady; }, name + " has not started");
    BattleResult result = Fight(game, skill, CommonTable::instance->PvPBattleTime, name);

    PvPWinInfo& won = *PvPWinInfo::instance;
    PvPLoseInfo& lost = *PvPLoseInfo::instance;
    game.WaitUntil([&] { return won.IsActiveAndEnabled() || lost.IsActiveAndEnabled(); }, name + " shows no result");
    result.isWin = won.IsActiveAndEnabled();
    ReturnToLobby(game, [&] { result.isWin ? won.OnGoMenuButtonClick() : lost.OnGoMenuButtonClick(); });
    return result;
}

}  // namespace velmora::campaign
