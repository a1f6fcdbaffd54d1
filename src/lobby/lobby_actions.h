// Small steps that several of the lobby's screens take.
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace velmora {

class Image;
class Label;
enum class BgmType : int;
enum class DifficultyType : int;

bool IsOnline();
/// While the network is unreachable, says so and answers true.
bool RefuseWhileOffline();
/// For a button that needs the network: clicks when there is one, and otherwise refuses and says why.
bool ClickIfOnline();
/// A notice with one button.
void ShowNotice(const std::string& text);
void PlayMusicAfter(BgmType music, float seconds);
/// The difficulty's name in its colours; None changes nothing.
void ShowDifficulty(Label& label, DifficultyType difficulty);
void ShowPageArrow(Image& arrow, bool canTurn);
/// From a result screen: clicks, closes the transition screen and starts that stage behind it.
Routine StartStageBehindTransition(int stageNum, float musicDelay);

/// How long the transition screen takes to cover everything.
inline constexpr float kTransitionSeconds = 0.5f;
/// The stage music waits for the battle's opening.
inline constexpr float kStageMusicDelay = 0.7f;
inline constexpr float kShortMusicDelay = 0.3f;

}  // namespace velmora
