// The driver's random player.
#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/screen.h"
#include "engine/text/localization.h"
#include "engine/ui/inspect.h"
#include "playtest/driver.h"

namespace velmora::playtest {
namespace {

// Out of a hundred actions; the rest are taps on live buttons.
constexpr int kBackKeys = 6;
constexpr int kDrags = 14;
constexpr int kStrayTaps = 10;

constexpr int kLongestPauseFrames = 30;
constexpr float kLongestDrag = 0.25f;  // of the screen's height

bool AsksToQuit(const std::vector<inspect::Item>& items) {
    constexpr std::string_view kKey = "LOBBY_EXIT_DESC";
    constexpr std::string_view kSheet = "UILobby";
    return localization::Has(kKey, kSheet) &&
           std::ranges::count(items, localization::Get(kKey, kSheet), &inspect::Item::text) > 0;
}

}  // namespace

void Driver::Monkey(int count) {
    Running();
    // The quit question is always dismissed. Other ways out, such as a refused consent, are overruled in Step.
    _isMonkeying = true;
    try {
        for (int action = 0; action < count; ++action) {
            MonkeyAround();
            Step(_monkeyDice.Range(0, kLongestPauseFrames));
        }
    } catch (...) {
        _isMonkeying = false;
        throw;
    }
    _isMonkeying = false;
}

void Driver::MonkeyAround() {
    std::vector<inspect::Item> items = inspect::VisibleItems();
    const int roll = _monkeyDice.Range(0, 100);
    if (roll < kBackKeys || AsksToQuit(items)) return Back();

    if (roll < kBackKeys + kDrags) {
        const Vec2 from = RandomPoint();
        const float reach = kLongestDrag * Screen::Size().y;
        const Vec2 offset{_monkeyDice.Range(-reach, reach), _monkeyDice.Range(-reach, reach)};
        return Drag(from, glm::clamp(from + offset, Vec2(1), Screen::Size() - 1.0f));
    }

    std::erase_if(items,
                  [](const inspect::Item& item) { return !item.isButton || item.isCovered || !item.isInteractable; });
    if (roll >= kBackKeys + kDrags + kStrayTaps && !items.empty()) {
        const inspect::Item& button = items[_monkeyDice.Range(0, static_cast<int>(items.size()))];
        if (const auto point = inspect::TapPoint(*button.node)) return Tap(inspect::FlipY(*point));
    }
    Tap(RandomPoint());
}

Vec2 Driver::RandomPoint() {
    return {_monkeyDice.Range(1.0f, Screen::Size().x - 1), _monkeyDice.Range(1.0f, Screen::Size().y - 1)};
}

}  // namespace velmora::playtest
