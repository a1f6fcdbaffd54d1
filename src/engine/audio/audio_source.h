// Plays one clip: <AudioSource clip="sfx_buy" playOnEnable="true"/>. The sound ends when its length has passed on the
// unscaled frame clock, and stops when the node is deactivated.
#pragma once

#include <functional>
#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace velmora {

template <class T>
class Schema;

class AudioSource : public Component {
public:
    /// Stops what is playing. Throws if there is no such clip.
    void SetClip(std::string name);
    const std::string& ClipName() const { return _clipName; }

    /// From where it was paused, or else from the beginning.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return _state.isPlaying; }
    /// How far into the clip it is, in seconds.
    double Position() const { return _position; }

    void SetLoop(bool loops);
    void SetVolume(float volume);
    /// 2 is an octave higher and half as long.
    void SetPitch(float pitch);
    bool Loops() const { return _state.loops; }
    float Volume() const { return _state.volume; }
    float Pitch() const { return _state.pitch; }

    bool playOnEnable = false;
    /// Called when the clip has played to its end, but not when it is stopped.
    std::function<void()> onFinished;

    static void Describe(Schema<AudioSource>& schema);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;
    void OnUpdate() override;
    void Apply();

    std::string _clipName;
    const AudioClip* _clip = nullptr;
    Voice::State _state;
    double _position = 0;
    bool _isGamePaused = false;
    std::unique_ptr<Voice> _voice;
};

}  // namespace velmora
