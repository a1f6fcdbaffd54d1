// The vocabulary of interface text keys, each a constant that equals its name. Many belong to screens that the game
// does not have; content/text/ holds texts only for those that it shows.
#pragma once

namespace velmora::MyUIStrings {

#define N(key) inline constexpr char key[] = #key;
#include "core/names/ui_keys.inc"
#undef N

}  // namespace velmora::MyUIStrings
