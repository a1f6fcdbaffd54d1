// A battle's life on the battle screen: reset, start, clock, pause and end.
#include "puzzle/puzzle_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/camp_atk_manager.h"
#include "battle/flow/mini_map_manager.h"
#include "battle/flow/new_battle_enemy_char.h"
#include "battle/flow/stage_pause.h"
#include "battle/flow/stage_start_effect.h"
#include "battle/flow/use_skill_manager.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_ui.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "lobby/stage_clear_info.h"
#include "online/pvp_win_info.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "puzzle/battle_clock.h"
#include "puzzle/battle_hud.h"
#include "puzzle/battle_toggles.h"
#include "puzzle/max_mp_level_up.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/puzzle_contents.h"
#include "puzzle/puzzle_utils.h"
#include "puzzle/summon_decks.h"
#include "puzzle/tutorial_manager.h"
#include "puzzle/unit_panels.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

/// The camera's sweep and the start banner fill it.
constexpr double kStartWaitSeconds = 5.8;
constexpr double kClockTickSeconds = 0.1;

/// The victory screens show the time and the stars that they were last given.
template <class Screen>
void GiveResult(Ref<Node> screenObj, int seconds, std::optional<int> stars) {
    if (!screenObj) return;
    Screen& screen = *screenObj->Get<Screen>();
    // With 60 seconds to the minute, 125 seconds become 2 and 5.
    screen.TotalMinute = seconds / kSecondsPerMinute;
    screen.TotalSecond = seconds % kSecondsPerMinute;
    if (stars) screen.ClearStar = *stars;
}

}  // namespace

VELMORA_COMPONENT(PuzzleManager, stageClearInfoObj, stageFailInfoObj, pvpWinInfoObj, pvpLoseInfoObj, atk2XObj, atk3XObj,
                  atk5XObj, userSkillPivotTr, getStageItemTr, normalCapsuleObj, _board, _hud, _toggles, _decks,
                  _unitPanels, stagePause, _bannerPivot, StagePause, ReleaseStagePause);

PuzzleBoard& PuzzleManager::Board() const {
    return *_board;
}

BattleHud& PuzzleManager::Hud() const {
    return *_hud;
}

BattleToggles& PuzzleManager::Toggles() const {
    return *_toggles;
}

SummonDecks& PuzzleManager::Decks() const {
    return *_decks;
}

void PuzzleManager::OnUpdate() {
    // These checks hold back the mana as well as the board: DefaultAddMP skips the frames in which
    // the no-moves notice is up or the player's slide is running.
    if (!isReady || IsNoMoreMoves || _board->IsPuzzleError) return;
    if (BattleManager::instance->IsBattleDone || PuzzleContents::instance->IsMove()) return;
    _unitPanels->RayCastSelectBattleChar();
    DefaultAddMP();
    _board->Step();
}

void PuzzleManager::ResetForBattle(BattleType type) {
    // Keeps StagePause from opening until BeginPlay clears it.
    IsLoading = true;
    IsCameraSlowMotion = false;
    GetStageCapsuleCnt = 0;
    RealGetStageGoldValue = 0;
    maxUpStep = 0;
    PuzzleAddAtk = 0;
    GameData::instance->userInfo.HaveCapsuleCnt = {};
    GameData::instance->pvpEnemyStateInfo = {};

    ResetPopulation();
    _unitPanels->Hide();
    _decks->SetActive(true);
    _decks->Clear();
    _hud->Reset(type);
    _board->ComboCount = 0;
    _board->IsPuzzleError = false;
    Pool_UI::Get().DespawnChildrenOf(getStageItemTr);
}

void PuzzleManager::InitPuzzle() {
    // An earlier start may still be waiting. Stopping it and the battle routines keeps two clocks
    // or two hint loops from running side by side.
    _initCoroutine.Stop();
    StopBattleRoutines();
    _initCoroutine = Scheduler::Run(Init());
}

Routine PuzzleManager::Init() {
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    co_await Until([] { return BattleManager::instance && BattleManager::instance->isReady; });

    // Comes before InitMPMaxUp, which compares the user's mana with the price of step 0.
    ResetCounters();
    _hud->StartPops();
    IsNoMoreMoves = false;
    _board->ShowNoMoreMovesLabel(false);
    _board->InitStartGrid();
    _decks->InitRecallCharacter();
    UseSkillManager::instance->InitUseSkill();
    MAXMPLevelUp::instance->InitMPMaxUp();
    _toggles->Restore();

    // Outside PvP the start holds until userInfo.IsTutorial is true; PvP goes straight on to the
    // fixed wait.
    if (!BattleManager::instance->IsPvP()) co_await Until([] { return GameData::instance->userInfo.IsTutorial; });
    co_await Seconds(kStartWaitSeconds);
    BeginPlay();
}

void PuzzleManager::ResetCounters() {
    GD_UserInfo& user = GameData::instance->userInfo;
    user.MP = CommonTable::instance->InitMP;
    user.AP = CommonTable::instance->InitAP;
    user.SP = CommonTable::instance->InitSP;
}

void PuzzleManager::BeginPlay() {
    BattleManager& battle = *BattleManager::instance;
    IsLoading = false;
    PuzzleContents::instance->AppearPuzzleContents();
    CampAtkManager::instance->Init();
    if (!battle.IsPvP()) NewBattleEnemyChar::instance->InitNewBattleEnemyChar();

    // Set before the clock starts, because RunStageClock measures the elapsed time from it.
    battle.StageInitTime = MyDeviceTime::DateTimeNow();
    _stageTimeCoroutine = Scheduler::Run(RunStageClock());
    _autoBattleCoroutine = Scheduler::Run(RunAutoBattle());
    if (battle.IsPvP()) _autoEnemyBattleCoroutine = Scheduler::Run(RunOpponent());
    _checkHintCoroutine = Scheduler::Run(_board->_CheckHint());

    // The gold label shows the gold earned since this value, so it has to be taken before
    // UpdateGameMoneyLabel, and the label starts at 0.
    GetStageStartGoldValue = GameData::instance->userInfo.Gold;
    IsStopUpdateGameMoney = false;
    UpdateGameMoneyLabel();
    // Opens OnUpdate and the board's touches, once the clock, the hints and the gold base are set
    // up.
    isReady = true;

    MiniMapManager::instance->InitMiniMap();
    IsMoveChangeDeck = false;
    _decks->CheckAbleChar();
    _decks->ShowFirstSummonHint();
}

// Time is measured from StageInitTime rather than counted in ticks, so a late tick loses nothing;
// the tick length only sets how often the display and the results are refreshed.
Routine PuzzleManager::RunStageClock() {
    const Ref<BattleManager> battle = BattleManager::instance;
    const Ref<CommonTable> table = CommonTable::instance;
    BattleClock clock(battle->BattleSpeed());
    while (IsActive) {
        co_await Seconds(kClockTickSeconds);
        // StageInitTime is moved past a pause only when the pause ends. A reading taken before
        // that would count the pause as battle time.
        if (IsPause) continue;

        const TimeSpan elapsed = MyDeviceTime::DateTimeNow() - battle->StageInitTime;
        const int seconds = clock.Read(elapsed.TotalMilliseconds(), battle->BattleSpeed());
        // Without a star count for this time, the display and the victory screens keep the last
        // one.
        const std::optional<int> stars = StarsFor(seconds, battle->IsPvP() ? table->PvPStarTime : table->StarTime);
        if (stars) _hud->ShowStars(*stars);
        GiveResult<StageClearInfo>(stageClearInfoObj, seconds, stars);
        GiveResult<PvPWinInfo>(pvpWinInfoObj, seconds, stars);

        const int secondsLeft = (battle->IsPvP() ? table->PvPBattleTime : table->StageBattleTime) - seconds;
        // TimeOver stops this routine's own handle too, so nothing may follow it here.
        if (secondsLeft <= 0) co_return TimeOver();
        _hud->ShowTimeLeft(secondsLeft);
    }
}

// _initCoroutine isn't in this list. InitPuzzle and ShutDownBoard stop it themselves, and by the
// time TimeOver can run, Init has already reached BeginPlay.
void PuzzleManager::StopBattleRoutines() {
    for (const RoutineHandle& routine :
         {_stageTimeCoroutine, _checkHintCoroutine, _autoBattleCoroutine, _autoEnemyBattleCoroutine}) {
        routine.Stop();
    }
    // A rebuild that was stopped halfway will not take its notice down.
    _board->ShowNoMoreMovesLabel(false);
}

void PuzzleManager::TimeOver() {
    StopBattleRoutines();
    // Done before the defeat is reported, so that later counter updates can't change the gold on
    // show.
    FreezeGoldLabel();
    BattleManager::instance->LoseBattle();
}

void PuzzleManager::ShutDownBoard() {
    // The camp can fall while the tutorial is still open. That battle must not start later.
    _initCoroutine.Stop();
    TutorialManager::instance->SetActive(false);
    StopBattleRoutines();

    // Closes OnUpdate and the touches before DestroyAllBlocks empties the cells that both work on.
    isReady = false;
    IsActive = false;
    IsLoading = false;
    // Stays set until the next Init clears it.
    IsNoMoreMoves = true;
    IsMoveChangeDeck = false;
    IsCameraSlowMotion = false;
    IsStopUpdateGameMoney = true;
    _hud->PutClockAway();
    _unitPanels->Hide();
    // Has to come before the slide below: Slide refuses while the board has running motions and
    // the battle isn't done, and this call clears them.
    _board->DestroyAllBlocks();
    PuzzleContents::instance->HidePuzzleContents();
    ResetPopulation();
    _decks->Clear();
}

void PuzzleManager::ClearForResult() {
    _decks->SetActive(false);
    NewBattleEnemyChar::instance->SetActive(false);
}

void PuzzleManager::RunStageStartEffect() {
    // Removes a banner left from an earlier start, so that two don't overlap.
    ResetStageStartEffect();
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(GameData::instance->userInfo.CurrStage);
    _stageStartEffect = Template::Named("StageStartEffect").Instantiate(_bannerPivot);
    _stageStartEffect->SetActive(true);
    // Stage 12 of chapter 3 reads "3-12".
    _stageStartEffect->Get<StageStartEffect>()->SetStageStartEffect(
        Format("{0}-{1}", stage.Chapter, stage.ChapterStageNum));
}

void PuzzleManager::ResetStageStartEffect() {
    if (_stageStartEffect) _stageStartEffect->Destroy();
}

// PauseTime holds a single moment, so one Thaw has to answer one Freeze. StagePause keeps to this
// by refusing while IsPause is set, which also covers the pause for enemy information.
void PuzzleManager::Freeze() {
    Time::SetScale(0);
    IsPause = true;
    BattleManager::instance->ChangeBattleSpeed(0);
    PauseTime = MyDeviceTime::DateTimeNow();
}

void PuzzleManager::Thaw() {
    BattleManager& battle = *BattleManager::instance;
    Time::SetScale(1);
    // Goes back to the speed held in Speed, as Freeze doesn't store the one it replaced.
    battle.ChangeBattleSpeed(Speed);
    // Moves the start by the length of the pause: frozen 100 seconds into the battle for 30
    // seconds, the start moves 30 seconds later and the clock goes on from 100.
    battle.StageInitTime = battle.StageInitTime + (MyDeviceTime::DateTimeNow() - PauseTime);
    IsPause = false;
}

void PuzzleManager::StagePause() {
    if (IsCameraSlowMotion || IsLoading || IsPause || !IsActive) return;
    PlayClick();
    SoundManager::instance->PauseBgm();
    Freeze();
    stagePause->SetActive(true);
    // The namespace is spelled out because inside this class the bare name means the method.
    stagePause->Get<velmora::StagePause>()->InitStagePause();
}

void PuzzleManager::ReleaseStagePause() {
    SoundManager::instance->ResumeBgm();
    Thaw();
    stagePause->SetActive(false);
}

// Unlike StagePause, this leaves the music playing and opens no menu.
void PuzzleManager::PauseForInfo() {
    IsNewEnemyInfoPause = true;
    Freeze();
}

void PuzzleManager::ResumeFromInfo() {
    IsNewEnemyInfoPause = false;
    Thaw();
}

void PuzzleManager::UpdateGameMoneyLabel() {
    // The counters are refreshed even when the gold is frozen. Gold is shown as a difference: 500
    // at the start and 620 now give 120.
    _hud->ShowCounters(PuzzleUtils::GetCurrentMaxMP(maxUpStep));
    if (!IsStopUpdateGameMoney) _hud->ShowGold(GameData::instance->userInfo.Gold - GetStageStartGoldValue);
}

void PuzzleManager::FreezeGoldLabel() {
    // Without this flag the next UpdateGameMoneyLabel would write over the final amount.
    IsStopUpdateGameMoney = true;
    _hud->ShowGold(RealGetStageGoldValue);
}

void PuzzleManager::ShowWave(int number, int count) {
    _hud->ShowWave(number, count);
}

void PuzzleManager::HideAtkBoosts() {
    for (const Ref<Node>& mark : {atk2XObj, atk3XObj, atk5XObj}) mark->SetActive(false);
}

void PuzzleManager::AddCapsule(CapsuleType_P type) {
    _hud->AddCapsule(type);
}

// A negative number takes population away; the mini map is told of the new total either way.
void PuzzleManager::AddPopulation(int population) {
    testPopulation += population;
    MiniMapManager::instance->ShowUserPopulation(testPopulation);
}

void PuzzleManager::ResetPopulation() {
    // Adding the negated total brings it to 0, and going through AddPopulation updates the mini
    // map too.
    AddPopulation(-testPopulation);
}

void PuzzleManager::DieUnitInfo(bool isUnit, Ref<CharBase> charBase) {
    // A clone's death leaves the population as it is and the skill viewer open.
    if (!isUnit || charBase->IsClone()) return;
    AddPopulation(-charBase->charInfo().Population);
    CharSkillInfoViewer::instance->Hide();
}

}  // namespace velmora
