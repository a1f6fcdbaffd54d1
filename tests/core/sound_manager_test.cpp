/*
 * Checks which clips the sound manager has playing after a series of requests and volume changes.
 * The volumes are set through PPManager and the requests go to the manager or its free helper
 * functions; Playing() then reads the audio sources below the manager's node. Music, interface
 * sounds and battle sounds each answer to their own volume.
 */
#include "core/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "player/pp_manager.h"
#include "support/game_test.h"
#include "tables/rows/char_enums.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public test::GameTest {
protected:
    SoundManagerTest() {
        Start();
        Play("wait 0.1");
    }

    static SoundManager& Sound() { return *SoundManager::instance; }
    static AudioSource& LobbyMusic() { return *Sound().GetNode().Find("LobbyMusic")->Get<AudioSource>(); }

    // The names are sorted so that the order of the sources does not matter, and duplicates stay
    // in, so that two voices of one clip count as two.
    static std::vector<std::string> Playing() {
        std::vector<std::string> clips;
        for (const auto& source : Sound().GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying()) clips.push_back(source->ClipName());
        }
        std::ranges::sort(clips);
        return clips;
    }
};

TEST_F(SoundManagerTest, EachGroupHasItsOwnSwitchAndBattleSoundsALimit) {
    // With the interface volume at 0 the click is missing from the list, while the music and the
    // hits still sound.
    PPManager::SetOptionUISfxVolumn(0);
    PlayClick();
    // Four hits are asked for at once and only two are heard.
    for (const auto hit : {HitEffType::None, HitEffType::Poison, HitEffType::Short, HitEffType::Wind})
        Sound().PlayHit(hit);
    EXPECT_THAT(Playing(), ElementsAre("bgm_lobby", "sfx_hit_normal", "sfx_hit_normal"));

    // The wait lets the first hits run out, which frees their voices; the list below then holds a
    // single hit.
    Play("wait 1.5");
    PPManager::SetOptionUISfxVolumn(3);
    PlayClick();
    PlayUiSound(UISoundType::none);
    Sound().PlayHit(HitEffType::Line);
    // Turning battle sounds off keeps the new death sound from starting but does not cut the hit
    // already playing.
    PPManager::SetOptionBattleSfxVolumn(0);
    PlayBattleSound(SfxType::sfx_die);
    EXPECT_THAT(Playing(), ElementsAre("bgm_lobby", "sfx_hit_normal", "sfx_normal_btn"));
}

TEST_F(SoundManagerTest, TheSameTrackGoesOnAndATrackChosenInSilenceIsRemembered) {
    // No frame passes before the second reading, so an unchanged position means the track was not
    // restarted. It must be above 0, or a restart would look the same.
    const double position = LobbyMusic().Position();
    Sound().PlayBgm(BgmType::Lobby);
    EXPECT_GT(position, 0);
    EXPECT_EQ(LobbyMusic().Position(), position);

    PPManager::SetOptionBgmVolumn(0);
    // The track is chosen while the volume is 0, so nothing sounds yet. ResumeBgm() must then play
    // this one and not the lobby track heard before.
    Sound().PlayBgm(BgmType::Stage);
    EXPECT_THAT(Playing(), ElementsAre());
    PPManager::SetOptionBgmVolumn(3);
    Sound().ResumeBgm();
    EXPECT_THAT(Playing(), ElementsAre("bgm_stage"));
}

}  // namespace
}  // namespace velmora
