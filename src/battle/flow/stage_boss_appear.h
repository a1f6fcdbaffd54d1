// The boss banner: portrait, name, health and a line of talk. A tap pauses the battle and opens the boss's information.
#pragma once

#include "engine/scene/instance.h"

namespace velmora {

class Image;
class Label;
class ProgressBar;

class StageBossAppear : public SingleInstance<StageBossAppear> {
public:
    /// A second boss brings its own portrait and name, but the first one's talk stays.
    void InitWithStageInfo(const std::string& charId);
    void UpdateHp(double current, double total);
    /// Hides the banner.
    void DestroyMe();

private:
    void OnShowBossCharInfo();

    Ref<Node> pivotObj, talk;
    Ref<Image> bossImage;
    Ref<Label> nameLabel, hpLabel, bossTalkLabel;
    Ref<ProgressBar> hpBar;
};

}  // namespace velmora
