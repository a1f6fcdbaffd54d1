#include "lobby/popup_star_info.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace velmora {

namespace {

constexpr const char* kStageRules[] = {"UICommon/MS_3STAR_INFO", "UICommon/MS_2STAR_INFO", "UICommon/MS_1STAR_INFO"};
constexpr const char* kPvPRules[] = {"UIEtc/PvP_3STAR_INFO", "UIEtc/PvP_2STAR_INFO", "UIEtc/PvP_1STAR_INFO"};

}  // namespace

VELMORA_COMPONENT(PopupStarInfo, starInfoLabels, OnCloseButtonClick);

void PopupStarInfo::Init(StarTimeRewardType type, CloseCallback callback) {
    BeginPopup(std::move(callback));
    const auto& rules = type == StarTimeRewardType::Stage ? kStageRules : kPvPRules;
    for (size_t line = 0; line < starInfoLabels.size(); ++line) starInfoLabels[line]->SetTextKey(rules[line]);
}

}  // namespace velmora
