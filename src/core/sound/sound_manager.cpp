/*
 * Registers one pool of audio sources per sound name at the start, then answers each request by
 * checking the option, taking a copy from the pool, setting its pitch and playing it; a finished
 * copy goes back to its pool. Music bypasses the pools: two fixed tracks are indexed by their
 * enum, and the track last asked for is remembered. A name without a pool is skipped silently, so
 * the pools have to be registered before effects can be heard.
 */
#include "core/sound/sound_manager.h"

#include "app/game_master.h"
#include "core/my_debug.h"
#include "engine/audio/audio_source.h"
#include "engine/pool/pool.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "player/pp_manager.h"
#include "tables/rows/char_enums.h"

namespace velmora {
namespace {

constexpr float kLowestPitch = 0.9f, kHighestPitch = 1.1f;

// A missing game master does not mute anything; only one that is there and in idle mode does.
bool IsAudible(int option) {
    return option != 0 && !(GameMaster::instance && GameMaster::instance->IsIdleMode);
}

/// The everyday sounds of a fight may overlap once; spells, bosses and the board may not.
int MostAtOnce(SfxType type) {
    // Relies on the order of SfxType: members up to sfx_statup_skill get two, those after it one.
    // A new member's place in the enum therefore decides its limit.
    return type <= SfxType::sfx_statup_skill ? 2 : 1;
}

SfxType HitSound(HitEffType type) {
    switch (type) {
        case HitEffType::Boom: return SfxType::sfx_hit_boom;
        case HitEffType::Fire: return SfxType::sfx_hit_fire;
        case HitEffType::Thunder: return SfxType::sfx_hit_thunder;
        case HitEffType::Water: return SfxType::sfx_hit_water;
        // None would land here and sound like a normal hit, so PlayHit filters it out first.
        default: return SfxType::sfx_hit_normal;
    }
}

}  // namespace

VELMORA_COMPONENT(SoundManager, bgm, pool_audio);

void SoundManager::OnStart() {
    // _currentBgmType starts as Stage, so this call takes the stop branch and then records Lobby.
    // Music needs no pool and may come first.
    PlayBgm(BgmType::Lobby);
    PrepareSfxPool();
}

void SoundManager::PrepareSfxPool() {
    for (const UISoundType type : EnumValues<UISoundType>()) {
        if (type != UISoundType::none) CreateSoundPool(EnumName(type), 1, Pool::kUnlimited);
    }
    for (const SfxType type : EnumValues<SfxType>()) {
        // sfx_campexplosion is registered with 1 and 2, the other everyday sounds with 2 and 2,
        // the later ones with 1 and 1.
        CreateSoundPool(EnumName(type), type == SfxType::sfx_campexplosion ? 1 : MostAtOnce(type), MostAtOnce(type));
    }
}

void SoundManager::CreateSoundPool(const std::string& clip, int count, int limitAmount) {
    // The clip's name is also the name of the node and of the template, so the enum name is all
    // that SpawnSound needs.
    const std::string xml = "<AudioSource name=\"" + clip + "\" clip=\"" + clip + "\"/>";
    pool_audio->Register(World::Get().Scenes().ParseTemplate(clip, xml), count, limitAmount);
}

bool SoundManager::SpawnSound(const std::string& clip, float pitch) {
    // Counts as success, so PlayUISFX logs an error only when a registered pool yields no copy.
    if (!pool_audio->IsRegistered(clip)) return true;
    const Ref<AudioSource> source = pool_audio->Spawn<AudioSource>(clip);
    if (!source) return false;
    // Set before Play, so that it is in place whenever the clip ends. Without the return, copies
    // would stay in use and count against the limit.
    source->onFinished = [pool = pool_audio, copy = source->NodeRef()] { pool->Despawn(copy); };
    source->SetPitch(pitch);
    source->Play();
    return true;
}

void SoundManager::PlayUISFX(UISoundType type) {
    if (type == UISoundType::none || !IsAudible(PPManager::GetOptionUISfxVolumn())) return;
    if (!SpawnSound(EnumName(type), 1))
        MyDebug::LogError("StartSpawnUISfx audioSource == null name: " + EnumName(type));
}

// The pitch has a generator of its own, so that a battle goes the same way with the sound on or off.
void SoundManager::PlayBattleSFX(SfxType type) {
    if (!IsAudible(PPManager::GetOptionBattleSfxVolumn())) return;
    // The result is ignored, since being refused a copy is ordinary under a limit of one or two.
    SpawnSound(EnumName(type), _pitches.Range(kLowestPitch, kHighestPitch));
}

void SoundManager::PlayHit(HitEffType type) {
    if (type != HitEffType::None) PlayBattleSFX(HitSound(type));
}

// The track is recorded even with the music off, so that switching it on plays the right one.
void SoundManager::PlayBgm(BgmType type) {
    // Pausing keeps the position for the Play below; stopping gives it up. Lobby, Stage, Lobby
    // therefore starts the lobby track anew.
    type == _currentBgmType ? PauseBgm() : StopPlayBgm();
    // A value outside the enum has silenced the music by now, but is neither recorded nor used as
    // an index.
    if (type != BgmType::Lobby && type != BgmType::Stage) return;
    _currentBgmType = type;
    if (IsAudible(PPManager::GetOptionBgmVolumn())) bgm[static_cast<size_t>(type)]->Play();
}

void SoundManager::PauseBgm() {
    for (const auto& track : bgm) track->Pause();
}

void SoundManager::StopPlayBgm() {
    for (const auto& track : bgm) track->Stop();
}

void SoundManager::ResumeBgm(BgmType type) {
    // With the option at 0 the type is not recorded, unlike in a direct PlayBgm. Idle mode is left
    // to PlayBgm to check.
    if (PPManager::GetOptionBgmVolumn() != 0) PlayBgm(type);
}

Routine SoundManager::_DelayedPlayBgm(BgmType type, float waitSec) {
    co_await Seconds(waitSec);
    if (instance) instance->PlayBgm(type);
    co_await NextFrame();
}

Routine SoundManager::_DelayedPlayUISFX(UISoundType type, float waitSec) {
    co_await Seconds(waitSec);
    PlayUiSound(type);
    co_await NextFrame();
}

void PlayUiSound(UISoundType type) {
    if (SoundManager::instance) SoundManager::instance->PlayUISFX(type);
}

void PlayBattleSound(SfxType type) {
    if (SoundManager::instance) SoundManager::instance->PlayBattleSFX(type);
}

}  // namespace velmora
