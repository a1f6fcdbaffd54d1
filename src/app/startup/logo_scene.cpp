// The first scene, which a restart comes through again. Scene files find its components by name.
#include "app/startup/title_manager.h"
#include "core/my_strings.h"
#include "engine/scene/instance.h"
#include "engine/scene/schema.h"
#include "engine/text/localization.h"
#include "player/my_device_time.h"
#include "player/my_local_data_manager.h"
#include "player/pp_manager.h"
#include "shop/my_ads_manager.h"
#include "shop/my_analytics.h"

namespace velmora {

/// Starts the services that last for the whole run. Each of them ignores a second start.
class PreTitleManager : public Component {
    static constexpr double kLogoSeconds = 0.5;

    void OnStart() override { StartRoutine(StartUp()); }

    Routine StartUp() {
        // Without its English texts or its save the game goes no further than the title's word that it cannot start,
        // and so neither starts a service nor writes a thing. Whatever else ends the start, nothing has been written.
        PPManager::HoldWritesUntilStarted();
        const bool canStart = WhyCannotStart().empty();
        if (canStart) {
            MyAnalytics::Instance()->Init();
            PPManager::Init();
            MyLocalDataManager::Instance()->NoteDamagedStore();
            MyDeviceTime::Instance()->Init();
            MyAdsManager::Instance()->Init();
        }
        co_await NextFrame();
        co_await Seconds(kLogoSeconds);
        // The title's labels read their texts as the scene is built.
        if (canStart) localization::SetLanguage(PPManager::GetOptionLanguage());
        World::Get().LoadScene(MyStrings::scTitle);
    }
};

/// Leads to the title, unless something else has by then.
class LogoManager : public SingleInstance<LogoManager> {
public:
    void LoadNextScene() { World::Get().LoadSceneAsync(MyStrings::scTitle); }

private:
    void OnStart() override {
        Invoke("LoadNextScene", 1, [this] { LoadNextScene(); });
    }
};

VELMORA_COMPONENT(PreTitleManager);
VELMORA_COMPONENT(LogoManager);

}  // namespace velmora
