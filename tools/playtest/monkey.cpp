/*
 * Draws random actions by weighted chance and carries them out through the driver, counting what
 * it meets. Each round acts, may pause for some frames, notes newly opened screens and, at
 * intervals, checks that the lobby can still be reached. One seeded generator makes the choices,
 * so adding, removing or reordering a draw changes what a given seed plays. The counts of past
 * presses steer later ones toward buttons that were pressed less.
 */
#include "playtest/monkey.h"

#include <algorithm>
#include <glm/common.hpp>

#include "core/popups/popup_manager.h"
#include "engine/base/error.h"
#include "engine/render/screen.h"
#include "engine/text/format.h"
#include "engine/text/localization.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text_input.h"
#include "lobby/menu_manager.h"
#include "platform/services.h"
#include "playtest/driver.h"
#include "playtest/node_query.h"
#include "playtest/way_home.h"
#include "puzzle/puzzle_manager.h"

namespace velmora::playtest {
namespace {

// In percent.
constexpr int kBackKeys = 5;
constexpr int kSwipes = 10;
constexpr int kSwipesInBattle = 35;
constexpr int kStrayTaps = 8;
constexpr int kMeddling = 1;
// These actions get no added pause, so the next one can land while the game is still reacting.
constexpr int kHurriedActions = 25;
constexpr int kFightsToTheEnd = 3;
constexpr int kTyping = 70;
/// A screen with one button at most, such as a search or a video, usually moves on by itself.
constexpr int kSittingOut = 35;

// A run of 450 actions is checked after 200 and 400; one shorter than 200 is not checked at all.
constexpr int kActionsBetweenChecks = 200;
constexpr int kLongestPauseFrames = 30;
constexpr float kLongestSwipe = 0.25f;  // of the screen's height
/// The clock ends every battle well before this.
constexpr double kLongestBattleSeconds = 600;
constexpr double kSecondsBetweenSummons = 2;
constexpr double kSittingOutSeconds = 4;

constexpr double kDay = 24 * 3600;
// Ten minutes, six hours, one day, eight days and forty days. One day stands twice, so it is drawn
// two times in six.
constexpr double kAbsences[] = {600, kDay / 4, kDay, kDay, 8 * kDay, 40 * kDay};
// Covers plain words, a line break, markup and format signs, other scripts with an emoji, and the
// lowest 32-bit integer.
constexpr const char* kTexts[] = {"WELCOME", "foxfriend\n", "[FF0000FF]{0}%s'\"&=", "보물 ขุมทรัพย์ 🎁", "-2147483648"};
constexpr const char* kFailures[] = {"failures.http",       "failures.sign_in",    "failures.leaderboards",
                                     "failures.cloud_save", "failures.purchase",   "failures.achievements",
                                     "failures.ads",        "failures.preferences"};
/// The ways into a battle lie several taps deep, so they are favoured.
constexpr std::string_view kWaysToBattle[] = {"Battle", "Ready", "Start", "PvP", "Enter", "Fight"};
// A favoured button starts at weight 6 and falls to 6/6 = 1 after five presses, level with an
// ordinary button that is still new.
constexpr float kFavour = 6;

// Compares with the text in the current language, so it needs no node name. Without that text in
// the tables the answer is no.
bool AsksToQuit(const std::vector<inspect::Item>& items) {
    constexpr std::string_view kKey = "LOBBY_EXIT_DESC";
    constexpr std::string_view kSheet = "UILobby";
    return localization::Has(kKey, kSheet) &&
           std::ranges::count(items, localization::Get(kKey, kSheet), &inspect::Item::text) > 0;
}

/// The copies of a template are one button.
std::string ButtonName(const Node& node) {
    std::string path = QueryFor(node);
    std::erase_if(path, [isIndex = false](char letter) mutable {
        if (letter == '[') isIndex = true;
        return letter == ']' ? std::exchange(isIndex, false) : isIndex;
    });
    return "button " + path;
}

}  // namespace

void Monkey::Play(int count) {
    for (int action = 1; action <= count; ++action) {
        try {
            Act();
            if (!Chance(kHurriedActions)) _driver.Step(_dice.Range(0, kLongestPauseFrames));
            // Comes after the pause, so that a screen which needs some frames to open is usually
            // seen in the same round.
            NoteScreens();
            if (action % kActionsBetweenChecks == 0 && MenuManager::instance && !_driver.IgnoresErrors()) {
                GoHome(_driver);
            }
        } catch (const Error& error) {
            // A shorter monkey of the same seed plays the same actions, so it can stop just before this one.
            throw Error(Format("action {0}: {1}", action, error.what()));
        }
    }
    for (const char* failure : kFailures) platform::Current().settings.Set(failure, "false");
}

// The chances are tried in turn, so each applies only to what the earlier ones left over. In a
// lobby with no text field focused, 0.95 * 0.99 * 0.90 * 0.92, or about 78% of the actions, get as
// far as pressing a button.
void Monkey::Act() {
    std::vector<inspect::Item> items = inspect::VisibleItems();
    // The question whether to quit is answered with the back key, as a random button might be the
    // one that ends the game.
    if (Chance(kBackKeys) || AsksToQuit(items)) return _driver.Back();
    if (MenuManager::instance && Chance(kMeddling)) return MeddleWithDevice();
    // Focus is tested first, so no number is drawn when there is nowhere to type.
    if (TextInput::Focused() && Chance(kTyping)) return _driver.Type(kTexts[_dice.Range(0, std::ssize(kTexts))]);
    if (IsFighting() && Chance(kFightsToTheEnd)) return FightToTheEnd();
    if (Chance(IsFighting() ? kSwipesInBattle : kSwipes)) return Swipe();
    if (Chance(kStrayTaps)) return _driver.Tap(RandomPoint());
    PressButton(std::move(items));
}

// Chooses among the usable buttons in one pass, each in proportion to its weight, and taps a
// random point if there is none.
void Monkey::PressButton(std::vector<inspect::Item> items) {
    std::erase_if(items, [](const auto& item) { return !item.isButton || item.isCovered || !item.isInteractable; });
    if (items.size() <= 1 && Chance(kSittingOut)) return _driver.Wait(kSittingOutSeconds);
    const inspect::Item* chosen = nullptr;
    float total = 0;
    for (const inspect::Item& item : items) {
        const auto visit = _visits.find(ButtonName(*item.node));
        // A button pressed three times weighs 1/4, a new one 1. The weight never reaches zero, so
        // no button is ruled out for good.
        float weight = 1.0f / static_cast<float>(visit == _visits.end() ? 1 : 1 + visit->second);
        if (std::ranges::count(kWaysToBattle, item.node->name) > 0) weight *= kFavour;
        total += weight;
        // Each item takes over from the earlier choice with chance weight / total. With weights 1
        // and 0.5 the second wins 0.5 / 1.5 = 1/3 of the time and the first keeps 2/3. The first
        // item is taken at once, so nothing is chosen only when the list is empty.
        if (_dice.Range(0.0f, total) <= weight) chosen = &item;
    }
    const auto point = chosen ? inspect::TapPoint(*chosen->node) : std::nullopt;
    if (!point) return _driver.Tap(RandomPoint());
    // Counted before the tap, which may destroy the node that the name is read from.
    ++_visits[ButtonName(*chosen->node)];
    // The tap point has its y axis the other way up from the driver's screenshot points.
    _driver.Tap(inspect::FlipY(*point));
}

void Monkey::Swipe() {
    const Vec2 from = RandomPoint();
    const float reach = kLongestSwipe * Screen::Size().y;
    const Vec2 offset{_dice.Range(-reach, reach), _dice.Range(-reach, reach)};
    // Keeps the end a pixel inside the screen, so a swipe that starts near an edge may come out
    // shorter.
    _driver.Drag(from, glm::clamp(from + offset, Vec2(1), Screen::Size() - 1.0f));
}

void Monkey::MeddleWithDevice() {
    // Whatever was broken last time works again.
    platform::Settings& settings = platform::Current().settings;
    for (const char* failure : kFailures) settings.Set(failure, "false");
    settings.Set("network.reachable", "true");

    enum { kOutage, kFailure, kClockJump, kBackground, kRelaunch, kKinds };
    // kKinds stands last in the enum and so is the number of kinds; a new kind goes before it.
    const int kind = _dice.Range(0, kKinds);
    if (kind == kOutage) {
        ++_visits["event outage"];
        if (Chance(50)) settings.Set("network.reachable", "false");
    } else if (kind == kFailure) {
        ++_visits["event failure"];
        settings.Set(kFailures[_dice.Range(0, std::ssize(kFailures))], "true");
    } else if (kind == kRelaunch) {
        if (Chance(50)) return;
        ++_visits["event relaunch"];
        if (Chance(50)) _driver.Running().Abandon();
        _driver.Relaunch();
    } else {
        const double absence = kAbsences[_dice.Range(0, std::ssize(kAbsences))];
        // Ten minutes and six hours do not count as a new day.
        if (absence >= kDay) ++_visits["event new day"];
        // In the background case the clock moves between pause and resume, so the game comes back
        // to a later time. A plain clock jump happens while the game runs.
        if (kind == kBackground) World::Get().SetPaused(true);
        _driver.MoveClock(absence);
        World::Get().SetPaused(false);
    }
}

void Monkey::FightToTheEnd() {
    // Drawn once for the whole battle, so about one fight in five is left to run without any
    // summons.
    const bool summons = Chance(80);
    // A pause, a popup or a loading screen also makes IsFighting false, so the loop can end before
    // the battle does.
    for (double seconds = 0; IsFighting(); seconds += kSecondsBetweenSummons) {
        // Counts the waits, not a clock: the limit is passed at 602 seconds, after 301 waits.
        if (seconds > kLongestBattleSeconds) {
            if (_driver.IgnoresErrors()) return;
            throw Error("stuck: the battle does not end");
        }
        // The upper bound is exclusive, so this taps Card1 to Card4. A card that is hidden or
        // covered is passed over.
        if (summons) _driver.TryTap("Card" + std::to_string(_dice.Range(1, 5)));
        _driver.Wait(kSecondsBetweenSummons);
    }
}

// Counts arrivals, not rounds: a screen that stays open over ten actions counts once, and again
// only after a round without it.
void Monkey::NoteScreens() {
    std::set<std::string> screens{"scene " + World::Get().ActiveScene()};
    const auto note = [&screens](const Ref<Node>& node) {
        if (node && node->ActiveInHierarchy()) screens.insert("screen " + node->name);
    };
    // Both managers are read below, so where either is absent only the scene is noted.
    if (PopupManager::instance && PuzzleManager::instance) {
        for (const StackPopupItem& item : PopupManager::instance->GetPopupStack()) note(item.go);
        const PuzzleManager& battle = *PuzzleManager::instance;
        for (const auto& result :
             {battle.stageClearInfoObj, battle.stageFailInfoObj, battle.pvpWinInfoObj, battle.pvpLoseInfoObj}) {
            note(result);
        }
    }
    for (const std::string& screen : screens) {
        if (!_screens.contains(screen)) ++_visits[screen];
    }
    _screens = std::move(screens);
}

Vec2 Monkey::RandomPoint() {
    return {_dice.Range(1.0f, Screen::Size().x - 1), _dice.Range(1.0f, Screen::Size().y - 1)};
}

}  // namespace velmora::playtest
