// The pause popup: where the battle stands, the two sound toggles, and the ways out. The board opens and closes it.
#pragma once

#include "engine/scene/component.h"

namespace velmora {

class Image;
class Label;

class StagePause : public Component {
public:
    void InitStagePause();

private:
    /// Both count the battle as lost.
    void GoMenu();
    void Retry();
    void OnResumeButtonClick();
    void OnBgmOnOffButtonClick();
    void OnEffectSoundOnOffButtonClick();

    void ShowStage();
    void ShowSoundOptions();
    Routine RetrySoon();

    Ref<Node> stageContentsObj, pvpContentsObj;
    Ref<Label> stageLabel, difficultyLabel, getCapsuleCntLabel, getGoldLabel, channelNameLabel;
    Ref<Image> bgmSprite, effectSoundSprite;
};

}  // namespace velmora
