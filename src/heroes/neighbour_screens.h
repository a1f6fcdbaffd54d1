// All that the hero screens and the laboratory ask of the lobby, the PvP preview and the shops, in one place.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/ref.h"

namespace velmora {

class Node;
struct StageInfo;
enum class PurchaseType : int;

bool IsPvPPreviewOpen();
/// The stage being prepared, or else the one to play next.
const StageInfo& StageInView();
/// The stage preparation's hidden full card of that hero.
Ref<Node> PreparedCardOf(const std::string& charId);

/// Rewrites the team power of the stage preparation, if it is open, and with `withCardPowers` its cards' too.
void RefreshPreparedPowers(bool withCardPowers);
/// Rebuilds whatever else shows the team, and the lobby's red dots.
void RefreshTeamViews();
/// Gives the lobby's camp its current look.
void RefreshLobbyCamp();
void RefreshMissionDots();

/// Nothing is reported for a name that the analytics do not know, or for another currency than gold and gems.
void ReportSpend(std::string_view spendName, PurchaseType currency, int amount);
/// Calls back, between the usual sound and lines, only if the video was watched.
void WatchVideoFor(std::function<void()> reward);

}  // namespace velmora
