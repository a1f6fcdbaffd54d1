// The ticker's list of lines: the engine's floating text, with a sound for each kind of notice.
#pragma once

#include "engine/ui/floating_text.h"

namespace velmora {

enum class NoticeTickerType : int;

class FloatingTextList : public FloatingText {
public:
    /// An empty text is a silent spacer.
    void Add(const std::string& text, Color color, float stay, NoticeTickerType type, bool isWithSound);
    void AddEmpty();
    static void PlaySound(NoticeTickerType type);

    static constexpr float kUsualStay = 0.3f;
};

}  // namespace velmora
