// The money labels of the battle's top bar.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Label;

class PuzzleTopMenuInfo : public SingleInstance<PuzzleTopMenuInfo> {
public:
    Ref<Label> LabelGoldValue, LabelCashValue;
};

}  // namespace velmora
