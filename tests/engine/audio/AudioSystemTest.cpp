/*
 * Covers what the sounds share: loading and caching clips, the single music channel, the mutes and
 * masters, and the start and end of the audio system itself. Most tests use the recording device
 * set up by the fixture and read its records. Those about Init shut the system down first and
 * start it again in another state, and the last one goes through the real mixer, where no records
 * are made.
 */
#include "engine/audio/AudioSystem.h"

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace zeph::engine::testing {
namespace {

using AudioSystemTest = AudioTest;

TEST_F(AudioSystemTest, ClipLayoutAndLengthComeFromTheFile) {
    WriteWav(root_ / "audio/se/stereo.wav", 22050, 2, 11025);
    WriteWav(root_ / "audio/se/single.wav", 44100, 1, 1);
    WriteWav(root_ / "audio/se/empty.wav", 44100, 1, 0);
    struct Case {
        const char* name;
        int frequency;
        int channels;
        std::int64_t samples;
        double length;
    };
    // Samples counts per channel: the stereo file holds 22050 values but reports 11025, and 11025
    // / 22050 gives 0.5 s. A file without samples is still a valid clip, of length 0.
    const Case cases[] = {{"se/half", 8000, 1, 4000, 0.5},
                          {"se/stereo", 22050, 2, 11025, 0.5},
                          {"se/single", 44100, 1, 1, 1.0 / 44100},
                          {"se/empty", 44100, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AudioClip clip = AudioSystem::LoadClip(c.name);
        ASSERT_TRUE(clip.IsValid());
        EXPECT_EQ(clip.Name(), c.name);
        EXPECT_EQ(clip.Frequency(), c.frequency);
        EXPECT_EQ(clip.Channels(), c.channels);
        EXPECT_EQ(clip.Samples(), c.samples);
        EXPECT_DOUBLE_EQ(clip.Length(), c.length);
    }
}

TEST_F(AudioSystemTest, ClipsAreCachedAndFoundByResourcePathToo) {
    const AudioClip byName = AudioSystem::LoadClip("se/half");
    EXPECT_EQ(AudioSystem::LoadClip("se/half"), byName);
    EXPECT_EQ(AudioSystem::LoadClip("audio/se/half"), byName);
    AudioSystem::UnloadAll();
    // Clips compare by the loaded data and not by name: after UnloadAll the same name gives a clip
    // that is not equal to the one still held.
    EXPECT_FALSE(AudioSystem::LoadClip("se/half") == byName);
}

TEST_F(AudioSystemTest, MissingOrUnreadableClipLogsOneLineAndPlaysNothing) {
    std::ofstream(root_ / "audio/se/broken.wav") << "not a wave file";
    std::ofstream(root_ / "audio/se/packed.ogg") << "OggS";  // the recording device cannot time it
    // A missing file, one that is no WAV, one of a format that cannot be timed here, and a path
    // that leads out of the resource folder.
    for (const char* name : {"se/none", "se/broken", "se/packed", "../outside"}) {
        SCOPED_TRACE(name);
        AudioSystem::ClearRecorded();
        log::Capture capture;
        const AudioClip clip = AudioSystem::LoadClip(name);
        EXPECT_FALSE(clip.IsValid());
        EXPECT_EQ(clip.Length(), 0);
        EXPECT_GE(capture.Lines().size(), 1u);
        EXPECT_LE(capture.Lines().size(), 2u);  // a refused path gets the resource layer's line as well
        // Empties the capture so that the check at the end covers playing alone; the failure was
        // already reported when the clip was loaded.
        capture.Clear();

        AudioSource source({.clip = clip, .playOnAwake = true});
        source.Play();
        source.PlayOneShot(clip);
        AudioSystem::PlayMusic(clip);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FALSE(AudioSystem::IsMusicPlaying());
        EXPECT_TRUE(AudioSystem::Recorded().empty());
        // The streamed text is evaluated only if the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
    }
}

TEST_F(AudioSystemTest, NewMusicStopsThePreviousPiece) {
    const AudioClip a = AudioSystem::LoadClip("bgm/a");
    const AudioClip b = AudioSystem::LoadClip("bgm/b");
    AudioSystem::PlayMusic(a, true, 0.8f);
    Advance(5);
    EXPECT_TRUE(AudioSystem::IsMusicPlaying()) << "a looping piece ended";
    // 5 s into a 2 s loop is 1 s into the third round.
    EXPECT_NEAR(AudioSystem::MusicTime(), 1.0, 1e-9);
    AudioSystem::PlayMusic(b, false, 0.5f);

    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].clip, "bgm/a");
    EXPECT_EQ(records[0].channel, AudioChannel::Music);
    EXPECT_TRUE(records[0].loop);
    EXPECT_FLOAT_EQ(records[0].volume, 0.8f);
    EXPECT_TRUE(records[0].stopped);
    EXPECT_DOUBLE_EQ(*records[0].stopTime, 5);
    EXPECT_EQ(records[1].clip, "bgm/b");
    // The new piece starts at the moment the old one was stopped, with no gap or overlap.
    EXPECT_DOUBLE_EQ(records[1].startTime, 5);
    EXPECT_EQ(AudioSystem::MusicClip(), b);
    EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.5f);

    // A piece that does not loop ends after its length, and the channel is empty.
    Advance(3);
    // Closes the piece that ran out, with its end at 5 + 3 = 8 s.
    AudioSystem::Update();
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    EXPECT_FALSE(AudioSystem::MusicClip().IsValid());
    EXPECT_FALSE(Last().stopped);
    EXPECT_DOUBLE_EQ(*Last().stopTime, 8);
}

TEST_F(AudioSystemTest, MusicPausesStopsAndKeepsItsPosition) {
    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/b"), false);
    Advance(1);
    AudioSystem::PauseMusic();
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    Advance(10);
    AudioSystem::Update();
    EXPECT_DOUBLE_EQ(AudioSystem::MusicTime(), 1);
    // Pausing keeps the channel's clip, unlike the end of a piece, which empties it.
    EXPECT_TRUE(AudioSystem::MusicClip().IsValid());
    AudioSystem::ResumeMusic();
    Advance(1.5);
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
    EXPECT_DOUBLE_EQ(AudioSystem::MusicTime(), 2.5);

    AudioSystem::StopMusic();
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    EXPECT_TRUE(Last().stopped);
    // 1 s played, 10 s paused and 1.5 s played. The piece lasts 3 s and stood at 2.5 s, so it was
    // cut and did not run out.
    EXPECT_DOUBLE_EQ(*Last().stopTime, 12.5);
}

TEST_F(AudioSystemTest, MusicGainFollowsItsVolumeAndMutesButNotTheEffectsMaster) {
    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/a"), true, 0.8f);
    EXPECT_FLOAT_EQ(Last().gain, 0.8f);
    AudioSystem::SetEffectsVolume(0.25f);
    EXPECT_FLOAT_EQ(Last().gain, 0.8f);
    AudioSystem::SetMusicMute(true);
    EXPECT_FLOAT_EQ(Last().gain, 0.0f);
    EXPECT_FLOAT_EQ(AudioSystem::MusicVolume(), 0.8f) << "mute lost the volume";
    EXPECT_TRUE(AudioSystem::IsMusicPlaying()) << "a muted piece stopped";
    // A volume set while muted is kept but not heard; it comes out as 0.5 when the mute is lifted.
    AudioSystem::SetMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(Last().gain, 0.0f);
    AudioSystem::SetMusicMute(false);
    EXPECT_FLOAT_EQ(Last().gain, 0.5f);
    AudioSystem::SetMute(true);
    EXPECT_FLOAT_EQ(Last().gain, 0.0f);

    // The channel's mute holds for the next piece too.
    AudioSystem::SetMute(false);
    // The global mute was lifted just before, so the channel's own mute is what silences the next
    // piece.
    AudioSystem::SetMusicMute(true);
    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/b"), true, 1);
    EXPECT_FLOAT_EQ(Last().gain, 0.0f);
}

TEST_F(AudioSystemTest, ShutdownEndsEverySoundAndHeldClipsPlayAfterTheNextInit) {
    // Kept across Shutdown and the next Init on purpose: the clip and the source holding it must
    // both still work afterwards.
    const AudioClip clip = AudioSystem::LoadClip("se/half");
    AudioSource source({.clip = clip, .loop = true});
    source.Play();
    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/a"));
    Advance(1);
    AudioSystem::Shutdown();
    // The records can still be read after Shutdown; the next Init is what clears them.
    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 2u);
    for (const PlayRecord& r : records) EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(source.IsPlaying());

    AudioSystem::Init(true);
    EXPECT_TRUE(AudioSystem::Recorded().empty());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Last().clip, "se/half");
}

TEST_F(AudioSystemTest, UseBeforeInitLogsAndRecords) {
    // Undoes the fixture's Init to get back to the state before it.
    AudioSystem::Shutdown();
    log::Capture capture;
    AudioSource source({.clip = AudioSystem::LoadClip("se/half")});
    source.Play();
    // Loading the clip and playing it share one line; the system reports the early use once and
    // goes on in recording mode.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.HasPart("before Init"));
    EXPECT_TRUE(AudioSystem::IsRecording());
    EXPECT_EQ(AudioSystem::Recorded().size(), 1u);
}

// Sets an environment variable for one scope.
class ScopedEnv {
  public:
    // Stores the name as a pointer, so it must outlive the object, as the string literals below
    // do. The old value is copied before setenv, which may make the pointer from getenv invalid.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    // Removes the variable if it was not set before, which is different from setting it to empty
    // text.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(AudioSystemTest, NoDeviceFallsBackToRecordingWithOneLine) {
    AudioSystem::Shutdown();
    // Names a driver SDL does not have, so opening a real device fails on a machine with sound
    // too.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    log::Capture capture;
    AudioSystem::Init(false);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(AudioSystem::IsRecording());
    AudioSource source({.clip = AudioSystem::LoadClip("se/half"), .playOnAwake = true});
    EXPECT_EQ(AudioSystem::Recorded().size(), 1u);
}

// The real mixer path, on SDL's dummy driver: clips decode, channels and the music stream start and stop.
TEST_F(AudioSystemTest, MixerPlaysThroughTheDummyDriver) {
    AudioSystem::Shutdown();
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioSystem::Init(false);
    // Init falls back to recording when the mixer does not open; the checks below would then say
    // nothing about the mixer.
    if (AudioSystem::IsRecording()) GTEST_SKIP() << "SDL_mixer does not open on the dummy driver here";

    const AudioClip clip = AudioSystem::LoadClip("se/half");
    ASSERT_TRUE(clip.IsValid());
    EXPECT_DOUBLE_EQ(clip.Length(), 0.5);
    // The vector is filled with copies of one source. Copies start silent, so each has to be
    // played below.
    std::vector<AudioSource> sources(40, AudioSource({.clip = clip, .loop = true}));
    for (AudioSource& s : sources) s.Play();  // more than the first channel allocation
    for (AudioSource& s : sources) EXPECT_TRUE(s.IsPlaying());
    sources[0].SetVolume(0.5f);
    sources[0].Pause();
    EXPECT_FALSE(sources[0].IsPlaying());
    sources[0].Play();
    EXPECT_TRUE(sources[0].IsPlaying());
    sources[1].Stop();
    EXPECT_FALSE(sources[1].IsPlaying());
    EXPECT_TRUE(sources[2].IsPlaying());

    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/a"), true, 0.5f);
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
    // Started without stopping the first piece, so the switch has to replace the running music
    // stream.
    AudioSystem::PlayMusic(AudioSystem::LoadClip("bgm/b"), true, 0.5f);
    EXPECT_EQ(AudioSystem::MusicClip().Name(), "bgm/b");
    AudioSystem::PauseMusic();
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    AudioSystem::ResumeMusic();
    EXPECT_TRUE(AudioSystem::IsMusicPlaying());
    AudioSystem::StopMusic();
    EXPECT_FALSE(AudioSystem::IsMusicPlaying());
    AudioSystem::Update();
    // With a real device open, plays are not recorded.
    EXPECT_TRUE(AudioSystem::Recorded().empty());
    AudioSystem::Shutdown();
    // This source was not stopped or paused above, so Shutdown must have ended it. The sources are
    // destroyed after the system is down, and that has to work too.
    EXPECT_FALSE(sources[2].IsPlaying());
}

}  // namespace
}  // namespace zeph::engine::testing
