// Fighters on a bare field, with the shipped tables and figures.
#pragma once

#include "playtest/arena.h"
#include "support/tables_test.h"

namespace velmora::test {

class ArenaTest : public TablesTest, protected playtest::Arena {
protected:
    using Arena::Step;
    using Arena::Wait;

    /// It never evades, deals no critical hits and does not use its skill by itself.
    static Ref<CharBase> WithoutLuck(Ref<CharBase> fighter) {
        for (const CharStatType chance : {CharStatType::Evade, CharStatType::CriPercent, CharStatType::SkillTrigger}) {
            fighter->SetCurrCharStat(chance, -1);
        }
        return fighter;
    }
    static double Hp(Ref<CharBase> fighter) { return fighter->currCharStat().Hp; }
    static int CountSpawned(std::string_view name) { return static_cast<int>(std::ranges::count(Spawned(), name)); }
};

}  // namespace velmora::test
