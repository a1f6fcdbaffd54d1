// Plays the two music tracks, the interface sounds and the battle sounds. Each group has its own on-or-off option,
// which is read afresh for every request.
#pragma once

#include "core/sound/sound_types.h"
#include "engine/base/random.h"
#include "engine/scene/instance.h"

namespace velmora {

class AudioSource;
class Pool;
enum class HitEffType : int;

class SoundManager : public Persistent<SoundManager> {
public:
    void PlayUISFX(UISoundType type);
    /// At a slightly random pitch. A sound that already plays as often as it may is dropped.
    void PlayBattleSFX(SfxType type);
    void PlayHit(HitEffType type);

    /// The current track goes on where it was; another starts from its beginning.
    void PlayBgm(BgmType type);
    void PauseBgm();
    void StopPlayBgm();
    void ResumeBgm() { ResumeBgm(_currentBgmType); }
    void ResumeBgm(BgmType type);

    /// These play on whichever manager exists once the wait is over, since a restart may come between.
    static Routine _DelayedPlayBgm(BgmType type, float waitSec);
    static Routine _DelayedPlayUISFX(UISoundType type, float waitSec);

private:
    void OnStart() override;
    void PrepareSfxPool();
    void CreateSoundPool(const std::string& clip, int count, int limitAmount);
    /// False when the pool gave no copy. A name that is no sound plays nothing.
    bool SpawnSound(const std::string& clip, float pitch);

    /// By BgmType.
    std::array<Ref<AudioSource>, 2> bgm;
    Ref<Pool> pool_audio;
    RandomGenerator _pitches;
    BgmType _currentBgmType = BgmType::Stage;
};

// What screens play most. Silent while there is no manager.
void PlayUiSound(UISoundType type);
void PlayBattleSound(SfxType type);
inline void PlayClick() {
    PlayUiSound(UISoundType::sfx_normal_btn);
}
inline void PlayRefusal() {
    PlayUiSound(UISoundType::sfx_cancel_btn);
}
inline void PlayReward() {
    PlayUiSound(UISoundType::sfx_reward_get);
}

}  // namespace velmora
