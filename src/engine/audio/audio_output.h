// Where sound goes. An output only makes noise: when a sound ends is decided by AudioSource on the frame clock, so the
// game runs the same with a sound device and without.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace velmora {

/// One clip being played. It starts out paused at the beginning, and falls silent when it is destroyed.
class Voice {
public:
    struct State {
        bool isPlaying = false;
        bool loops = false;
        float volume = 1;
        float pitch = 1;
    };

    virtual ~Voice() = default;
    virtual void Apply(const State& state) = 0;
};

/// This base is the silent output. An output outlives its voices.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when the clip will not be heard.
    virtual std::unique_ptr<Voice> NewVoice(const AudioClip& /*clip*/) { return nullptr; }
};

/// The sound card through OpenAL, or the silent output if there is none.
std::unique_ptr<AudioOutput> OpenAudioDevice();

/// The World's output, silent until another is put in: `World::Get().Shared<Speakers>().output`.
struct Speakers {
    std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>();
};

}  // namespace velmora
