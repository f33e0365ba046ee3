// The sound player on the recording device: switches, cooldown, the once table and the music channel.

#include "AudioFxFixture.h"
#include "audio_fx/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <optional>

namespace zeph::testing {
namespace {

using engine::AudioSystem;

class AudioManagerTest : public AudioFxFixture {
  protected:
    // Looked up on every call rather than kept in a field, because a test may shut the player loop
    // down and then needs the player as it is after that, with its switches read again.
    static AudioManager& Player() { return AudioManager::Instance(); }
};

TEST_F(AudioManagerTest, SwitchesReadOnlyAStoredOneAsOn) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    // Nothing stored counts as on, and so does exactly 1. The rows 2 and -1 show that the switch
    // is compared with 1 and not tested for being non-zero.
    const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (std::string_view key : {AudioManager::kSoundKey, AudioManager::kMusicKey, AudioManager::kShakeKey}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " stored " + (c.stored ? std::to_string(*c.stored) : "nothing"));
            // The switches are read from the store when the player is made, so the loop is shut
            // down first and the key written before Player() is called. Otherwise a later case
            // would still see the value read for an earlier one.
            engine::PlayerLoop::Shutdown();
            engine::Prefs::DeleteAll();
            if (c.stored) engine::Prefs::SetInt(key, *c.stored);
            const AudioManager& p = Player();
            const bool read = key == AudioManager::kSoundKey   ? p.canPlaySound
                              : key == AudioManager::kMusicKey ? p.canPlayMusic
                                                               : p.canPlayerShake;
            EXPECT_EQ(read, c.on);
        }
    }
}

TEST_F(AudioManagerTest, SettersStoreOneOrZero) {
    AudioManager& p = Player();
    p.SetSoundOpen(false);
    p.SetMusicOpen(false, true);
    p.SetShakeOpen(false, true);
    // The fallback of -1 tells a stored 0 from a key that was never written, which would read as
    // on.
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kSoundKey, -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kMusicKey, -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kShakeKey, -1), 0);
    p.SetShakeOpen(true, false);  // the second argument changes nothing
    EXPECT_EQ(engine::Prefs::GetInt(AudioManager::kShakeKey, -1), 1);
    EXPECT_TRUE(p.canPlayerShake);
}

TEST_F(AudioManagerTest, CooldownNamePlaysAtMostOncePerTenthOfASecond) {
    AudioManager& p = Player();
    p.Play("bomb", 1, false);
    p.Play("bomb", 1, false);
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 1);
    Frames(5);  // 0.083 s
    p.Play("bomb", 1, false);
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 1);
    Frames(2);  // 0.117 s after the first
    // Seven frames are 0.117 s after the first play, past the tenth of a second. The play refused
    // at 0.083 s must not have begun a new cooldown: that one would last until 0.183 s and refuse
    // this play too.
    p.Play("bomb", 1, false);
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 2);
    // Names outside the cooldown table overlap freely.
    p.Play("Click", 1, false);
    p.Play("Click", 1, false);
    EXPECT_EQ(EffectsPlayed("audio/se/Click"), 2);
}

TEST_F(AudioManagerTest, OnceHoldsTheClipLengthAndOnceFalseAlwaysPlays) {
    AudioManager& p = Player();
    const double length = AudioSystem::LoadClip("audio/se/CoinFly").Length();
    // The frame counts below rest on this length: 30 frames (0.5 s) fall inside the clip and 49
    // frames (0.817 s) just after it. If the shipped clip changes, the test stops here instead of
    // failing further down for no clear reason.
    ASSERT_NEAR(length, 0.8, 1e-4);
    p.Play("CoinFly", 1, true);
    ASSERT_TRUE(p.onceTable.contains("CoinFly"));
    EXPECT_FLOAT_EQ(p.onceTable.at("CoinFly"), static_cast<float>(length));
    Frames(30);  // 0.5 s: still sounding
    p.Play("CoinFly", 1, true);
    EXPECT_EQ(EffectsPlayed("audio/se/CoinFly"), 1);
    // With once set to false the running entry is ignored, and it is not renewed either. A renewed
    // entry would last until 1.3 s, yet the check at 0.817 s finds it gone.
    p.Play("CoinFly", 1, false);
    EXPECT_EQ(EffectsPlayed("audio/se/CoinFly"), 2);
    Frames(19);  // 0.817 s: the entry has run out
    EXPECT_FALSE(p.onceTable.contains("CoinFly"));
    p.Play("CoinFly", 1, true);
    EXPECT_EQ(EffectsPlayed("audio/se/CoinFly"), 3);
}

// Two rules guard a cooldown name, and their order matters: the cooldown is charged before the
// once rule has its say, so even a play that is refused and makes no sound holds back the next
// one.
TEST_F(AudioManagerTest, CooldownStartsEvenWhenTheOnceRuleRefuses) {
    AudioManager& p = Player();
    p.Play("bomb", 1, true);  // 0.7 s clip: once entry until 0.7 s
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 1);
    Frames(39);               // 0.65 s
    p.Play("bomb", 1, true);  // refused by the once rule, but cools down until 0.75 s
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 1);
    Frames(4);  // 0.717 s
    // The once entry ended at 0.7 s, so only the cooldown begun by the refused play at 0.65 s can
    // stop the next call. Without this check a refusal would not show which rule caused it.
    ASSERT_FALSE(p.onceTable.contains("bomb"));
    p.Play("bomb", 1, true);
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 1);
    Frames(3);  // 0.767 s
    p.Play("bomb", 1, true);
    EXPECT_EQ(EffectsPlayed("audio/se/bomb"), 2);
}

TEST_F(AudioManagerTest, VolumeScaleReachesTheOneShot) {
    Player().Play("game_star_show1", 3, false);
    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_TRUE(records[0].oneShot);
    // A scale above 1 arrives as it was given and is not cut down to 1.
    EXPECT_FLOAT_EQ(records[0].volume, 3.0f);
}

TEST_F(AudioManagerTest, MissingClipPlaysNothingAndLeavesNoOnceEntry) {
    AudioManager& p = Player();
    engine::log::Capture capture;
    p.Play("no_such_clip", 1, true);
    EXPECT_TRUE(AudioSystem::Recorded().empty());
    EXPECT_FALSE(p.onceTable.contains("no_such_clip"));
}

TEST_F(AudioManagerTest, SoundOffSilencesEveryKindOfPlayIncludingPendingDelays) {
    AudioManager& p = Player();
    // These two are scheduled while sound is still on, so the switch has to be looked at again
    // when the delay ends. The two delays further down are asked for with sound already off.
    p.DelayPlay(0.2f, "Click", 1);
    p.DelayPlayAtPoint(0.2f, "Click", {1, 2, 0});
    p.SetSoundOpen(false);
    p.Play("Click", 1, false);
    p.PlayAtPoint("Click", {0, 0, 0});
    p.DelayPlay(0.1f, "Click", 1);
    p.DelayPlayAtPoint(0.1f, "Click", {0, 0, 0});
    // 30 frames are 0.5 s, well past the longest delay of 0.2 s, so an empty record means the
    // plays were dropped and not merely late.
    Frames(30);
    EXPECT_TRUE(AudioSystem::Recorded().empty());
}

TEST_F(AudioManagerTest, DelayedPlaysWaitScaledGameTime) {
    AudioManager& p = Player();
    p.DelayPlay(0.5f, "Click", 1);
    p.DelayPlayAtPoint(0.5f, "exchange", {3, 4, 0});
    // The scale changes after both waits have begun, so they must add up scaled time frame by
    // frame. In unscaled time the 0.5 s would be over after 30 frames, before the first check at
    // frame 50.
    engine::Time::SetTimeScale(0.5f);
    Frames(50);  // 0.42 s of game time
    EXPECT_EQ(EffectsPlayed("audio/se/Click"), 0);
    Frames(20);  // 0.58 s
    EXPECT_EQ(EffectsPlayed("audio/se/Click"), 1);
    EXPECT_EQ(EffectsPlayed("audio/se/exchange"), 1);
}

TEST_F(AudioManagerTest, PlayBgmOfThePlayingNameChangesNothing) {
    AudioManager& p = Player();
    p.PlayBGM("", 0.8f);  // "" is the fresh player's name
    EXPECT_TRUE(MusicRecords().empty());
    p.PlayBGM("gamebgm", 0.8f);
    Frames(10);
    p.PlayBGM("gamebgm", 0.8f);
    ASSERT_EQ(MusicRecords().size(), 1u);
    EXPECT_TRUE(MusicRecords()[0].loop);
    // Ten frames are 0.167 s. A restart by the second call would have put the position back to 0,
    // so this shows the track ran on, as the single music record does.
    EXPECT_GT(AudioSystem::MusicTime(), 0.1);
    // An immediate stop empties the name in the same call. That is what lets the next call with
    // the same name start the track from 0 instead of being taken for a repeat.
    p.StopBGM(false, 0);
    EXPECT_EQ(p.currentBgmName, "");
    p.PlayBGM("gamebgm", 0.8f);
    EXPECT_EQ(MusicRecords().size(), 2u);
    EXPECT_NEAR(AudioSystem::MusicTime(), 0.0, 1e-9);
}

TEST_F(AudioManagerTest, MusicOffStartsMutedAndSwitchingOnMakesItAudible) {
    AudioManager& p = Player();
    p.SetMusicOpen(false, true);
    p.PlayBGM("homebgm", 0.8f);
    // With music off the track still starts and runs muted, so switching music on only has to lift
    // the mute and needs no second PlayBGM.
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
    EXPECT_TRUE(AudioSystem::MusicMuted());
    p.SetMusicOpen(true, true);
    EXPECT_FALSE(AudioSystem::MusicMuted());
}

TEST_F(AudioManagerTest, RemuseRestoresTheGameVolumeOnlyWhenMusicIsOn) {
    AudioManager& p = Player();
    p.PlayBGM("homebgm", 0.5f);
    p.PauseBGM();
    EXPECT_TRUE(AudioSystem::MusicMuted());
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());  // goes on silently
    p.RemuseBGM();
    EXPECT_FALSE(AudioSystem::MusicMuted());
    // The volume comes back as the fixed 0.8, not as the 0.5 this track was started with.
    EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.8f);

    p.SetMusicOpen(false, true);
    p.RemuseBGM();
    EXPECT_TRUE(AudioSystem::MusicMuted());
}

TEST_F(AudioManagerTest, FadedStopEndsTheTrackAndForgetsItsName) {
    AudioManager& p = Player();
    p.PlayBGM("gamebgm", 0.8f);
    p.StopBGM(true, 0.5f);
    Frames(15);
    // 15 frames are 0.25 s, half of the fade. The name stays until the fade is over, so until then
    // the track still counts as the current one.
    EXPECT_EQ(p.currentBgmName, "gamebgm");
    EXPECT_LT(AudioSystem::MusicVolume(), 0.8f);
    Frames(20);
    EXPECT_EQ(p.currentBgmName, "");
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    // The volume is left at 0 after the fade, so a later start has to set its own volume to be
    // heard.
    EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.0f);
}

TEST_F(AudioManagerTest, NewTrackDuringAFadeOutIsNotStoppedByIt) {
    AudioManager& p = Player();
    p.PlayBGM("gamebgm", 0.8f);
    p.StopBGM(true, 0.5f);
    Frames(10);
    // The old fade has 0.33 s left here. If it were still running it would end within the next 60
    // frames, stopping the new track, clearing its name and pulling its volume down.
    p.PlayBGM("homebgm", 0.8f);
    Frames(60);
    EXPECT_EQ(p.currentBgmName, "homebgm");
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
    EXPECT_EQ(AudioSystem::MusicClip().Name(), "audio/bgm/homebgm");
    EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.8f);
}

// Asking again for the track that fades out calls the fade off: the music goes on where it was, at the
// asked volume (at once, or faded back in), instead of being stopped by the fade.
TEST_F(AudioManagerTest, SameTrackDuringItsFadeOutComesBack) {
    for (const bool fadeIn : {false, true}) {
        SCOPED_TRACE(fadeIn ? "faded in" : "at once");
        AudioManager& p = Player();
        // The first pass leaves gamebgm playing at 0.7. Without this stop, the PlayBGM in the
        // second pass would be a same-name call that changes nothing, and the fade would start
        // from the wrong volume.
        p.StopBGM(false, 0);
        p.PlayBGM("gamebgm", 0.8f);
        // The recording keeps growing over both passes, so a restart is judged against this count
        // and not against a fixed number.
        const auto starts = MusicRecords().size();
        p.StopBGM(true, 0.5f);
        Frames(15);
        const float faded = AudioSystem::MusicVolume();
        // The volume must be clearly below the 0.7 asked for next, or the rise tested in the
        // fade-in pass could not be told from a jump.
        ASSERT_LT(faded, 0.6f);
        p.PlayBGM("gamebgm", 0.7f, fadeIn, 0.5f);
        EXPECT_EQ(MusicRecords().size(), starts) << "the track is not restarted";
        EXPECT_GT(AudioSystem::MusicTime(), 0.2);
        if (fadeIn) {
            // The fade-in begins at the volume the fade-out had reached. Starting from 0 would
            // make a sudden drop in the music.
            EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), faded);
            Frames(15);
            EXPECT_GT(AudioSystem::MusicVolume(), faded);
            EXPECT_LT(AudioSystem::MusicVolume(), 0.7f);
        } else {
            EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.7f);
        }
        // One second is longer than the rest of the cancelled fade-out and the whole 0.5 s
        // fade-in, so this is the settled state: no late stop and the asked volume reached.
        Frames(60);
        EXPECT_EQ(p.currentBgmName, "gamebgm");
        EXPECT_TRUE(AudioSystem::IsMusicPlaying());
        EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.7f);
        // Once the fade-out was called off, a same-name call changes nothing again.
        p.PlayBGM("gamebgm", 0.3f);
        EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.7f);
    }
}

TEST_F(AudioManagerTest, MissingTrackIsSilentButRemembered) {
    AudioManager& p = Player();
    engine::log::Capture capture;
    p.PlayBGM("no_such_track", 0.8f);
    // The name is set although nothing sounds, so currentBgmName tells what was asked for. Whether
    // music plays has to be asked of the audio system.
    EXPECT_EQ(p.currentBgmName, "no_such_track");
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
}

TEST_F(AudioManagerTest, StopEndsEffectsButNotMusic) {
    AudioManager& p = Player();
    p.PlayBGM("gamebgm", 0.8f);
    p.Play("gamewin", 1, false);
    EXPECT_TRUE(p.IsPlayingSE());
    p.Stop();
    EXPECT_FALSE(p.IsPlayingSE());
    // Stop empties the track name while the music goes on, so an empty name does not mean silence.
    EXPECT_EQ(p.currentBgmName, "");
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
}

}  // namespace
}  // namespace zeph::testing
