/*
 * Plays one short clip through an audio source and follows when it ends, stops or loops. Time
 * passes only through World::Step(), in parts of the clip's length, so the silent output and the
 * OpenAL one must give the same results.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

// Each case runs silently, and again through OpenAL on its device that discards the sound.
class Sound : public testing::TestWithParam<bool> {
protected:
    Sound() {
        // OpenAL Soft reads this variable when it starts up, so it has to be set before the device
        // is opened.
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (GetParam()) world.Shared<Speakers>().output = OpenAudioDevice();
        // A voice exists only with the real output, which proves that the parameter did choose
        // between the two.
        EXPECT_EQ(world.Shared<Speakers>().output->NewVoice(FindAudioClip("sfx_buy")) != nullptr, GetParam());
        source->SetClip("sfx_buy");
        source->onFinished = [this] { ++finishes; };
    }

    void Pass(float partOfClip) { world.Step(partOfClip * static_cast<float>(FindAudioClip("sfx_buy").seconds)); }

    World world;
    Ref<AudioSource> source = Node::Create("Sound")->Add<AudioSource>();
    int finishes = 0;
};

TEST_P(Sound, EndsByItsLengthAndPitchWhateverTheTimeScale) {
    Time::SetScale(0);
    source->SetPitch(2);
    source->Play();
    // At pitch 2 the clip lasts half its length. The 0.3 and 0.15 played make 0.45, still short of
    // the end; another 0.1 goes past it. The 5 lengths spent paused do not count, and the time
    // scale of 0 has no effect.
    Pass(0.3f);
    source->Pause();
    Pass(5);
    source->Play();
    Pass(0.15f);
    EXPECT_TRUE(source->IsPlaying());
    Pass(0.1f);
    EXPECT_FALSE(source->IsPlaying());
    Pass(5);
    EXPECT_EQ(finishes, 1);
}

TEST_P(Sound, LoopsUntilItsNodeIsDeactivated) {
    source->SetLoop(true);
    source->Play();
    Pass(3.5f);
    EXPECT_TRUE(source->IsPlaying());
    // Deactivation stops the loop without calling onFinished, which is kept for a clip that
    // reaches its end.
    source->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(finishes, 0);
    EXPECT_THROW(source->SetClip("no_such_clip"), Error);
}

INSTANTIATE_TEST_SUITE_P(Output, Sound, testing::Bool());

}  // namespace
}  // namespace velmora
