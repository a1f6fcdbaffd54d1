/*
 * Adds lines to the engine's floating text and plays the sound that suits each kind of notice. A
 * sound follows only when the line was accepted, has text and was asked to sound.
 */
#include "core/notice/floating_text_list.h"

#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"

namespace velmora {
namespace {

UISoundType SoundOf(NoticeTickerType type) {
    using enum NoticeTickerType;
    // Relies on the enum's order: from `GoldGet` to `CharId` lie the gold, gems, chests, capsules
    // and heroes.
    if (type == RewardGet || (type >= GoldGet && type <= CharId)) return UISoundType::sfx_reward_get;
    switch (type) {
        case CashUse: return UISoundType::sfx_buy;
        case DeckSetting: return UISoundType::sfx_slot_mount;
        case LvUp:
        case LabBuffUpGrade: return UISoundType::sfx_level_up;
        case EnhanceUp: return UISoundType::sfx_enhance;
        case EvolveUp:
        case TrancendUp: return UISoundType::sfx_evolve;
        default: return UISoundType::sfx_cancel_btn;
    }
}

}  // namespace

VELMORA_COMPONENT(FloatingTextList);

void FloatingTextList::Add(const std::string& text, Color color, float stay, NoticeTickerType type, bool isWithSound) {
    if (AddLine(text, color, stay) && isWithSound && !text.empty()) PlaySound(type);
}

void FloatingTextList::AddEmpty() {
    // Asks for sound, yet stays silent because `Add` skips it for empty text.
    for (int spacer = 0; spacer < 2; ++spacer) Add({}, Color(), kUsualStay, NoticeTickerType::None, true);
}

void FloatingTextList::PlaySound(NoticeTickerType type) {
    PlayUiSound(SoundOf(type));
}

}  // namespace velmora
