/*
 * Follows single AudioSource objects through play, pause, loop, stop, copy and one-shots, on the
 * recording device. Time moves through Advance. What the source reports about itself is compared
 * with the PlayRecord entries, which also keep start, end and gain. Recorded() gives a snapshot,
 * so the tests fetch it again after a change they want to see.
 */
#include "engine/audio/AudioSource.h"

#include "AudioFixture.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace zeph::engine::testing {
namespace {

using AudioSourceTest = AudioTest;

TEST_F(AudioSourceTest, PlayRecordsClipSettingsAndEngineTime) {
    // Two frames of different length, so the start time (1.0 + 0.5) and the frame number (2)
    // cannot be mistaken for each other.
    Advance(1.0);
    Advance(0.5);
    AudioSource source(
        {.clip = AudioSystem::LoadClip("se/half"), .volume = 0.5f, .pitch = 1.5f, .loop = false});
    source.Play();

    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 1u);
    const PlayRecord& r = records[0];
    EXPECT_EQ(r.clip, "se/half");
    EXPECT_EQ(r.channel, AudioChannel::Effects);
    EXPECT_FALSE(r.oneShot);
    EXPECT_FLOAT_EQ(r.volume, 0.5f);
    EXPECT_FLOAT_EQ(r.gain, 0.5f);
    EXPECT_FLOAT_EQ(r.pitch, 1.5f);
    EXPECT_FALSE(r.loop);
    EXPECT_DOUBLE_EQ(r.startTime, 1.5);
    EXPECT_EQ(r.startFrame, 2);
    EXPECT_FALSE(r.stopTime.has_value());
    EXPECT_TRUE(source.IsPlaying());
}

// A clip sounds for exactly its length, whichever frame step the game runs at; the record's end is the
// moment the last sample played, not the frame that noticed it.
TEST_F(AudioSourceTest, ClipEndsAfterItsLength) {
    struct Case {
        const char* clip;
        double length;
        double step;
    };
    // 1/64 s lands exactly on the end after 32 frames. With 0.375 s the end at 0.5 s is passed in
    // the second frame, at 0.75 s, and with 0.03 s the 0.1 s clip is found finished in the fourth,
    // at 0.12 s.
    const Case cases[] = {{"se/half", 0.5, 1.0 / 64}, {"se/half", 0.5, 0.375}, {"se/tenth", 0.1, 0.03}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " step " + std::to_string(c.step));
        AudioSystem::ClearRecorded();
        AudioSource source({.clip = AudioSystem::LoadClip(c.clip)});
        // The clock runs on from one case to the next, so times are measured from here and not
        // from 0.
        const double start = Time::UnscaledNow();
        source.Play();
        std::optional<double> seenEnd;
        // The limit of 200 frames keeps a clip that does not end from hanging the test.
        for (int frame = 0; frame < 200 && !seenEnd; ++frame) {
            Advance(c.step);
            AudioSystem::Update();
            const double elapsed = Time::UnscaledNow() - start;
            // The comparison is strict: at exactly the clip's length the source no longer plays.
            EXPECT_EQ(source.IsPlaying(), elapsed < c.length) << "at " << elapsed;
            if (!source.IsPlaying())
                seenEnd = Time::UnscaledNow();
            else
                EXPECT_NEAR(source.time(), elapsed, 1e-9);
        }
        const PlayRecord r = Last();
        ASSERT_TRUE(r.stopTime.has_value());
        EXPECT_NEAR(*r.stopTime, start + c.length, 1e-9);
        // stopped marks a sound that was cut off; one that ran out has a stopTime but leaves the
        // flag false.
        EXPECT_FALSE(r.stopped);
        // The frame is the one that noticed the end, although the time above is the exact end
        // inside that frame.
        EXPECT_EQ(r.stopFrame, Time::FrameCount());
        EXPECT_DOUBLE_EQ(source.time(), 0);
    }
}

TEST_F(AudioSourceTest, StopCutsTheClipAndItsOneShots) {
    AudioSource source({.clip = AudioSystem::LoadClip("se/half")});
    source.Play();
    // This clip lasts 2 s, so an end at 0.25 s can only come from Stop.
    source.PlayOneShot(AudioSystem::LoadClip("bgm/a"));
    Advance(0.25);
    source.Stop();

    EXPECT_FALSE(source.IsPlaying());
    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 2u);
    for (const PlayRecord& r : records) {
        EXPECT_TRUE(r.stopped) << r.clip;
        ASSERT_TRUE(r.stopTime.has_value());
        EXPECT_DOUBLE_EQ(*r.stopTime, 0.25);
    }
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClipWhileOneShotsOverlap) {
    AudioSource source({.clip = AudioSystem::LoadClip("se/half"), .volume = 0.5f});
    const AudioClip shot = AudioSystem::LoadClip("se/tenth");
    source.Play();
    // The scale multiplies the source's volume: 0.5 * 0.5 = 0.25 here, and 0.5 * 3 = 1.5 for the
    // next shot.
    source.PlayOneShot(shot, 0.5f);
    source.PlayOneShot(shot, 3.0f);
    Advance(0.05);
    // Playing while the clip still sounds cuts it and opens a fourth record. The 0.1 s one-shots
    // are only halfway through at this point, so they should still be open.
    source.Play();

    const auto records = AudioSystem::Recorded();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(records[0].stopped);
    EXPECT_DOUBLE_EQ(*records[0].stopTime, 0.05);
    for (int i : {1, 2}) {
        EXPECT_TRUE(records[i].oneShot);
        EXPECT_FALSE(records[i].stopTime.has_value()) << "a new Play cut a one-shot";
    }
    // The scale is recorded as asked; the heard gain cannot pass full scale.
    EXPECT_FLOAT_EQ(records[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(records[2].volume, 1.5f);
    EXPECT_FLOAT_EQ(records[2].gain, 1.0f);
    EXPECT_EQ(records[3].clip, "se/half");
    EXPECT_DOUBLE_EQ(records[3].startTime, 0.05);
    EXPECT_DOUBLE_EQ(source.time(), 0);
}

TEST_F(AudioSourceTest, OneShotsAloneCountAsPlaying) {
    // Has no clip of its own, so whatever it reports as playing comes from the one-shot.
    AudioSource source;
    source.PlayOneShot(AudioSystem::LoadClip("se/tenth"));
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.1);
    // Already false without an Update, so the answer is worked out from the clock.
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopNeverEndsAndItsTimeWraps) {
    AudioSource source({.clip = AudioSystem::LoadClip("se/half"), .loop = true});
    source.Play();
    for (int i = 0; i < 5; ++i) {
        Advance(0.25);
        AudioSystem::Update();
    }
    EXPECT_TRUE(source.IsPlaying());
    // After 1.25 s a 0.5 s loop has gone round twice and stands at 0.25 s.
    EXPECT_NEAR(source.time(), 0.25, 1e-9);
    EXPECT_TRUE(Last().loop);
    EXPECT_FALSE(Last().stopTime.has_value());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayResumes) {
    AudioSource source({.clip = AudioSystem::LoadClip("se/half")});
    source.Play();
    Advance(0.25);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Far beyond the 0.25 s that are left, so a clip that kept running while paused would have
    // ended.
    Advance(10);
    AudioSystem::Update();
    EXPECT_FALSE(Last().stopTime.has_value()) << "a paused clip ran out";
    EXPECT_DOUBLE_EQ(source.time(), 0.25);

    source.Play();
    EXPECT_EQ(AudioSystem::Recorded().size(), 1u) << "Play on a paused source started a new sound";
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.125);
    EXPECT_DOUBLE_EQ(source.time(), 0.375);
    Advance(0.125);
    AudioSystem::Update();
    EXPECT_FALSE(source.IsPlaying());
    ASSERT_TRUE(Last().stopTime.has_value());
    // 0.25 s played, 10 s paused and 0.25 s played again.
    EXPECT_DOUBLE_EQ(*Last().stopTime, 10.5);
}

// The heard gain multiplies the source's volume, the effects master and the mutes.
TEST_F(AudioSourceTest, GainFollowsVolumeMuteAndMasters) {
    struct Case {
        float volume;
        bool mute;
        float effects;
        bool allMuted;
        float gain;
    };
    // The last rows push values out of range: a volume of 2 or a master of 3 is heard as 1, and a
    // volume of -1 as 0.
    const Case cases[] = {
        {1, false, 1, false, 1},  {0.5f, false, 1, false, 0.5f}, {0.5f, false, 0.5f, false, 0.25f},
        {1, true, 1, false, 0},   {1, false, 1, true, 0},        {2, false, 1, false, 1},
        {-1, false, 1, false, 0}, {1, false, 3, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.volume << " " << c.mute << " " << c.effects << " " << c.allMuted);
        // Both global settings are set in each round, so nothing carries over from the row before.
        AudioSystem::SetEffectsVolume(c.effects);
        AudioSystem::SetMute(c.allMuted);
        AudioSource source({.clip = AudioSystem::LoadClip("se/half"), .volume = c.volume, .mute = c.mute});
        source.Play();
        EXPECT_FLOAT_EQ(Last().gain, c.gain);
        EXPECT_TRUE(source.IsPlaying()) << "muted sounds go on playing";
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteChangesReachWhatIsPlaying) {
    AudioSource source({.clip = AudioSystem::LoadClip("se/half")});
    source.Play();
    source.PlayOneShot(AudioSystem::LoadClip("se/half"), 0.5f);
    source.SetVolume(0.5f);
    auto records = AudioSystem::Recorded();
    EXPECT_FLOAT_EQ(records[0].gain, 0.5f);
    // The one-shot keeps its own scale when the source's volume changes: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(records[1].gain, 0.25f);

    source.SetMute(true);
    EXPECT_FLOAT_EQ(AudioSystem::Recorded()[1].gain, 0.0f);
    // Lifted before the global mute is set, so that each mute is shown to silence the sound by
    // itself.
    source.SetMute(false);
    AudioSystem::SetMute(true);
    EXPECT_FLOAT_EQ(AudioSystem::Recorded()[0].gain, 0.0f);
    AudioSystem::SetMute(false);
    AudioSystem::SetEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(AudioSystem::Recorded()[0].gain, 0.25f);

    // After the end the record keeps the gain it ended with.
    source.Stop();
    // With the master back at 1 a live sound would have a gain of 0.5, so the 0.25 below shows
    // that the ended record is no longer updated.
    AudioSystem::SetEffectsVolume(1);
    EXPECT_FLOAT_EQ(AudioSystem::Recorded()[0].gain, 0.25f);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsAtCreationAndCopiesStartSilent) {
    std::optional<AudioSource> original;
    // Held in an optional so that the test can destroy the source at a chosen moment and look at
    // the record afterwards.
    original.emplace(
        AudioSourceDef{.clip = AudioSystem::LoadClip("se/half"), .volume = 0.75f, .playOnAwake = true});
    ASSERT_EQ(AudioSystem::Recorded().size(), 1u);
    EXPECT_TRUE(original->IsPlaying());

    // The copy takes the settings, playOnAwake among them, yet starts nothing and has no hold on
    // the original's sound.
    AudioSource copy(*original);
    EXPECT_EQ(AudioSystem::Recorded().size(), 1u);
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_FLOAT_EQ(copy.Volume(), 0.75f);
    copy.Stop();
    EXPECT_TRUE(original->IsPlaying()) << "a copy controls the original's sound";

    original.reset();
    EXPECT_TRUE(Last().stopped) << "a destroyed source left its sound playing";
}

TEST_F(AudioSourceTest, NotANumberIsLoggedAndMadeHarmless) {
    log::Capture capture;
    // The pitch is caught at construction, the volume in SetVolume and the scale in PlayOneShot,
    // which makes the three warnings. A bad pitch becomes 1, a bad volume 0.
    AudioSource source({.clip = AudioSystem::LoadClip("se/half"), .pitch = std::nanf("")});
    source.SetVolume(std::nanf(""));
    source.PlayOneShot(AudioSystem::LoadClip("se/half"), std::nanf(""));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 3u);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
    // The source was not played itself, so the last record is the one-shot.
    EXPECT_FLOAT_EQ(Last().gain, 0.0f);
}

}  // namespace
}  // namespace zeph::engine::testing
