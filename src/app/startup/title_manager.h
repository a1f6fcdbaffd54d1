// The title scene. It asks for consent, has the game master load the tables, loads the player, prepares the team's
// fighters, and fills its bar while the main scene loads.
#pragma once

#include <string>

#include "engine/base/reflect.h"
#include "engine/scene/instance.h"

namespace velmora {

class Label;
class ProgressBar;

/// Why the game cannot start at all, found before anything is read or written; empty if it can.
std::string WhyCannotStart();

VELMORA_ENUM(TitleLoadingType, Prepare, UserInfo, Team, Patch, ReadySoon);

class TitleManager : public SingleInstance<TitleManager> {
public:
    void UpdateProgressBar(float value);
    /// These three take effect on later frames, in the order they were called.
    void UpdateProgressBarWithDispatcher(float value);
    void SetLoadingText(TitleLoadingType type);
    void LoadNextScene();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine StartUp();
    Routine GrowDots();
    Routine AskConsent();
    Routine ProcessGetInfo();
    Routine PrepareTeam();
    Routine AsynchronousLoadScene(std::string scene);
    void Post(std::function<void()> action);

    Ref<Label> loadingDescLabel, versionLabel;
    Ref<ProgressBar> lodingSlider;
    bool _isStageCharPoolReady = false;
};

}  // namespace velmora
