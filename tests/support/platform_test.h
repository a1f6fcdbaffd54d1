// A fixture with the platform's services on a fresh data folder, and an empty World. The clock stands at
// 2026-03-01 09:00:00 and moves with the frames. A reported error that the test does not take fails it.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/base/error.h"
#include "engine/scene/world.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/services.h"
#include "support/temp_folder.h"

namespace velmora::test {

class PlatformTest : public testing::Test {
protected:
    PlatformTest();
    ~PlatformTest() override;

    static const platform::Services& Services() { return platform::Current(); }

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Ends the run and begins another on the same data folder, with `options` as they are now.
    void Restart();
    /// Ends the run, so that the test can tamper with the folder before Restart.
    void Stop();

    TempFolder folder;
    platform::DesktopOptions options{.dataFolder = folder.Path(), .simulation = platform::Simulation{}};
    std::optional<platform::DesktopPlatform> desktop;
    std::optional<World> world;
};

}  // namespace velmora::test
