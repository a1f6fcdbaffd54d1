/*
 * Fills the defeat screen around the PvPResult on the same node, which pays the reward and handles
 * the way back to the lobby.
 */
#include "online/pvp_lose_info.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "online/pvp_result.h"
#include "online/pvp_widgets.h"
#include "player/common_data.h"

namespace velmora {

VELMORA_COMPONENT(PvPLoseInfo, channelNameLabel);

void PvPLoseInfo::InitPvPLoseInfo() {
    PvPResult& result = *GetNode().Get<PvPResult>();
    // Begin comes first: the save below keeps its reward.
    result.Begin();
    CommonData::SaveUserInfoInLocal();
    channelNameLabel->SetText(MatchTitle(result.Channel().PvPChannelId));
    WidgetTween::RestartAll(GetNode());
}

void PvPLoseInfo::OnGoMenuButtonClick() {
    GetNode().Get<PvPResult>()->OnGoMenuButtonClick();
}

}  // namespace velmora
