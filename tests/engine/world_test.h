// A bare World, and a diary for tests to write the order of events in. A reported error fails the test.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace velmora {

inline std::string diary;

inline void Note(std::string_view event) {
    diary += (diary.empty() ? "" : " ") + std::string(event);
}
inline std::string TakeDiary() {
    return std::exchange(diary, {});
}

class BareWorldTest : public testing::Test {
protected:
    BareWorldTest() { diary.clear(); }
    ~BareWorldTest() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Step(1.0f / 60);
    }

    World world;
};

}  // namespace velmora
