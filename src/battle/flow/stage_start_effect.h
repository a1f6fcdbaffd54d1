// The banner that opens a battle, with the stage or the PvP channel. Its template is "StageStartEffect".
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Label;

class StageStartEffect : public Component {
public:
    void SetStageStartEffect(const std::string& stageText);

private:
    Ref<Label> stageNumLabel, stageLabel;
};

}  // namespace velmora
