/*
 * Keeps the playback state and position itself and passes a copy of the state to a voice. Setters
 * and pauses change a field and then call Apply, which does nothing without a voice. OnUpdate
 * advances the position by frame time, so a clip reaches its end even when no voice exists.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace velmora {
namespace {

constexpr float kLowestPitch = 0.01f;

}  // namespace

VELMORA_COMPONENT(AudioSource, playOnEnable);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Property<std::string>("clip", &AudioSource::SetClip)
        .Property<bool>("loop", &AudioSource::SetLoop)
        .Property<float>("volume", &AudioSource::SetVolume)
        .Property<float>("pitch", &AudioSource::SetPitch);
}

void AudioSource::SetClip(std::string name) {
    // The lookup comes first: if it throws, the old clip, its name and its playback are untouched.
    _clip = &FindAudioClip(name);
    _clipName = std::move(name);
    Stop();
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled()) return;
    if (IsPlaying()) Stop();
    // A resumed source keeps the voice it was paused with; past position 0 no new one is
    // requested.
    if (!_voice && _position == 0) _voice = World::Get().Shared<Speakers>().output->NewVoice(*_clip);
    _state.isPlaying = true;
    Apply();
}

void AudioSource::Pause() {
    _state.isPlaying = false;
    Apply();
}

void AudioSource::Stop() {
    _state.isPlaying = false;
    _position = 0;
    _voice.reset();
}

void AudioSource::SetLoop(bool loops) {
    _state.loops = loops;
    Apply();
}

void AudioSource::SetVolume(float volume) {
    _state.volume = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetPitch(float pitch) {
    _state.pitch = std::max(pitch, kLowestPitch);
    Apply();
}

void AudioSource::OnEnable() {
    _isGamePaused = false;
    if (playOnEnable) Play();
}

void AudioSource::OnPause(bool paused) {
    _isGamePaused = paused;
    Apply();
}

void AudioSource::OnUpdate() {
    if (!IsPlaying() || _isGamePaused) return;
    _position += Time::UnscaledDelta() * _state.pitch;
    if (_position < _clip->seconds) return;
    if (_state.loops) {
        // Keeps the overshoot: 2.05 s into a 2 s clip becomes 0.05 s.
        _position = std::fmod(_position, _clip->seconds);
        return;
    }
    Stop();
    // Runs after Stop, so the handler may call Play again, and from a copy, so it may replace
    // onFinished while running.
    if (const auto finished = onFinished) finished();
}

void AudioSource::Apply() {
    if (!_voice) return;
    Voice::State heard = _state;
    // Masked in the copy only, so that playback continues once the game pause ends.
    heard.isPlaying = IsPlaying() && !_isGamePaused;
    _voice->Apply(heard);
}

}  // namespace velmora
