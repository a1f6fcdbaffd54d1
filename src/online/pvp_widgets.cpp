/*
 * Maps channels and capsules to texts and sprites, and fills the two small widgets. Text keys are
 * built from the enum's name and sprite names from its number, so renaming or renumbering a value
 * changes which text or picture is asked for.
 */
#include "online/pvp_widgets.h"

#include <algorithm>

#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/reward_icon.h"
#include "online/my_auth_manager.h"
#include "online/pvp_rules.h"
#include "player/my_plugin_manager.h"

namespace velmora {

VELMORA_COMPONENT(PvPRewardItem, icon);
VELMORA_COMPONENT(PvPBattleSimpleInfo, countrySprite, idLabel);

std::string ChannelName(PvPChannelId channel) {
    return Tr("UIEtc/PvP_Channel_" + EnumName(channel));
}

std::string MatchTitle(PvPChannelId channel) {
    return Tr("UIEtc/PvP_Matching_Title", ChannelName(channel));
}

void ShowChannelBadge(Image& image, PvPChannelId channel) {
    // Channel number 3 asks for img_pvpbadge_03.
    if (channel != PvPChannelId::None) image.SetSprite(Format("img_pvpbadge_{0:D2}", static_cast<int>(channel)));
}

void ShowCapsule(Image& image, PvPCapsuleType type) {
    // A type outside kPvPCapsules keeps the picture that the image already has.
    if (std::ranges::find(kPvPCapsules, type) != std::end(kPvPCapsules)) {
        image.SetSprite(Format("img_capsule_{0:D2}_n", static_cast<int>(type)));
    }
}

void PvPRewardItem::SetPvPRewardItem(const RewardListItemExpansion& item) {
    icon->Show(PvPRewardOf(item));
}

void PvPBattleSimpleInfo::SetPvpBattleSimpleInfo(const std::string& country, const std::string& name) {
    countrySprite->SetSprite(MyUtils::GetOpponentCountryFlagSpriteName(country));
    // Codes are switched off before the text is set, so colour codes in a peer's name are not
    // applied.
    idLabel->SetColorCodes(false);
    idLabel->SetText(DisplayName(name));
}

void PvPBattleSimpleInfo::ShowPlayer() {
    SetPvpBattleSimpleInfo(MyPluginManager::GetCountryCode(), MyAuthManager::Instance()->UserName());
}

}  // namespace velmora
