// The driver's random player. It prefers the buttons that it has pressed least, so it works its way into every screen,
// and now and then it does what random taps never would: it plays a battle to its end, lets days pass, sends the game
// to the background, has a service fail, or ends the game and starts it again.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"

namespace velmora::inspect {
struct Item;
}

namespace velmora::playtest {

class Driver;

class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed) : _driver(driver), _dice(seed) {}

    /// In the real game it also looks for the way back to the lobby at intervals, and throws if there is none.
    void Play(int count);

    /// Each button that it has pressed and each screen and event that it has met, with the number of times.
    const std::map<std::string, int>& Visits() const { return _visits; }

private:
    void Act();
    void PressButton(std::vector<inspect::Item> items);
    void Swipe();
    void MeddleWithDevice();
    void FightToTheEnd();
    void NoteScreens();

    bool Chance(int percent) { return _dice.Range(0, 100) < percent; }
    Vec2 RandomPoint();

    Driver& _driver;
    RandomGenerator _dice;
    std::map<std::string, int> _visits;
    std::set<std::string> _screens;
};

}  // namespace velmora::playtest
