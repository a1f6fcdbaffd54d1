/*
 * Drives a platform and a world frame by frame, both replaced on each restart while the folder
 * stays.
 */
#include "support/platform_test.h"

#include <cmath>

#include "engine/assets/data_folder.h"
#include "engine/text/localization.h"

namespace velmora::test {

using platform::Simulation;

PlatformTest::PlatformTest() {
    TakeErrors();
    Restart();
}

PlatformTest::~PlatformTest() {
    Stop();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void PlatformTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        desktop->BeginFrame();
        world->Step(Simulation::kFrameSeconds);
    }
}

void PlatformTest::Wait(double seconds) {
    // Rounds up, so a wait that comes to 2.1 frames steps 3 and is not cut short.
    Step(static_cast<int>(std::ceil(seconds * Simulation::kFramesPerSecond)));
}

void PlatformTest::Restart() {
    Stop();
    localization::Open(DataPath("text"));
    desktop.emplace(options);
    world.emplace(options.simulation ? options.simulation->seed : 0);
}

void PlatformTest::Stop() {
    // The world goes first, while the platform it was created after still exists.
    world.reset();
    desktop.reset();
}

}  // namespace velmora::test
