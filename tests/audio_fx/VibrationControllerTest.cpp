// Haptics: the first-run default by device model, the two switches, and sustained impacts.

#include "AudioFxFixture.h"
#include "audio_fx/AudioManager.h"
#include "audio_fx/VibrationController.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

#include "audio_fx/InputPhoneVibrate.h"

namespace zeph::testing {
namespace {

using platform::Haptics;
using platform::HapticType;
using QelNative::Vibrations::InputPhoneVibrate;
using QelNative::Vibrations::VibrationController;

// Checks which vibration requests reach the recorded haptics, and when. The device model has to be
// set before the controller is first asked for, because that first use works out the default and
// stores it in the preferences. Shutting the player loop down makes the next use start afresh,
// while the stored preference survives unless it is deleted. Timed impacts are read back as frame
// numbers at 60 frames a second.
class VibrationControllerTest : public AudioFxFixture {
  protected:
    // Looked up on every call, since some tests shut the loop down midway and must ask for the
    // instance again afterwards.
    static VibrationController& Controller() { return VibrationController::Instance(); }
    static std::vector<std::int64_t> ImpactFrames() {
        std::vector<std::int64_t> frames;
        for (const auto& r : Haptics::Recorded())
            if (r.type == HapticType::LightImpact) frames.push_back(r.frame);
        return frames;
    }
};

TEST_F(VibrationControllerTest, FirstRunDefaultFollowsTheDeviceModel) {
    struct Case {
        const char* model;
        int stored;
    };
    // Phones of this family default to on from major number 9. 8 and 9 pin the border, and 10
    // shows that numbers are compared, as the text "10" would sort before "9". A name with no
    // readable number counts as off, the tablet is off and other makers' models are on.
    const Case cases[] = {
        {"iPad7,5", 0},   {"Pixel 7", 1},   {"SM-G991B", 1}, {"iPhone10,3", 1},
        {"iPhone8,1", 0}, {"iPhone9,1", 1}, {"iPhone", 0},   {"iPhoneX,1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        engine::PlayerLoop::Shutdown();
        // Without this the value stored by the previous case would win over the new model.
        engine::Prefs::DeleteAll();
        engine::Settings::Set("platform.deviceModel", c.model);
        EXPECT_EQ(Controller().canVibrate, c.stored == 1);
        // The fallback of -1 tells a stored 0 from a key that was never written. The controller
        // has to be used first, as on the line above, because that use does the writing.
        EXPECT_EQ(engine::Prefs::GetInt(VibrationController::kVibrateKey, -1), c.stored);
    }
}

TEST_F(VibrationControllerTest, DefaultIsComputedOncePerInstallation) {
    engine::Settings::Set("platform.deviceModel", "iPad7,5");
    EXPECT_FALSE(Controller().canVibrate);
    Controller().Haptic(HapticType::HeavyImpact);
    EXPECT_TRUE(Haptics::Recorded().empty());
    Controller().SetVibrate(true);
    Controller().Haptic(HapticType::HeavyImpact);
    EXPECT_EQ(Haptics::Recorded().size(), 1u);

    // The preferences are kept this time, so the restarted controller finds the 1 stored by
    // SetVibrate and does not look at the model.
    engine::PlayerLoop::Shutdown();
    engine::Settings::Set("platform.deviceModel", "iPhone8,1");  // would default off
    EXPECT_TRUE(Controller().canVibrate);
    EXPECT_EQ(engine::Prefs::GetInt(VibrationController::kVibrateKey, -1), 1);
}

TEST_F(VibrationControllerTest, BothSwitchesGateEveryPattern) {
    engine::Settings::Set("platform.deviceModel", "Pixel 7");
    VibrationController& v = Controller();
    AudioManager::Instance().SetShakeOpen(false, true);
    v.Impact();
    v.Haptic(HapticType::Success);
    EXPECT_TRUE(Haptics::Recorded().empty());
    AudioManager::Instance().SetShakeOpen(true, true);
    v.Impact();
    v.Haptic(HapticType::Success);
    // Two and not four: requests made while the switch was off are dropped, not held back until it
    // opens.
    ASSERT_EQ(Haptics::Recorded().size(), 2u);
    EXPECT_EQ(Haptics::Recorded()[0].type, HapticType::LightImpact);
    EXPECT_EQ(Haptics::Recorded()[1].type, HapticType::Success);
}

// Each round waits one interval, then fires, for as long as some duration remains. The count is
// therefore rounded up, 1.2 / 0.5 to 3, and the last impact may fall after the duration has
// passed.
TEST_F(VibrationControllerTest, SustainedImpactsCountDownTheDuration) {
    engine::Settings::Set("platform.deviceModel", "Pixel 7");
    // (0.5, 1.2): the duration goes 1.2, 0.7, 0.2, -0.3, so impacts at 0.5, 1.0 and 1.5 s.
    Controller().ImpactSustain(0.5f, 1.2f, 0);
    Frames(120);
    const auto frames = ImpactFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_NEAR(static_cast<double>(frames[0]), 30, 1);
    EXPECT_NEAR(static_cast<double>(frames[1]), 60, 1);
    EXPECT_NEAR(static_cast<double>(frames[2]), 90, 1);
}

TEST_F(VibrationControllerTest, SustainHonoursTheDelayAndTheGateOfEachImpact) {
    engine::Settings::Set("platform.deviceModel", "Pixel 7");
    // (0.25, 1) after 0.5 s: four impacts, the first at 0.75 s.
    Controller().ImpactSustain(0.25f, 1.0f, 0.5f);
    // Frame 40 is 0.67 s: past the delay of 0.5 s, but before the first interval ends at frame 45.
    Frames(40);
    EXPECT_TRUE(ImpactFrames().empty());
    AudioManager::Instance().SetShakeOpen(false, true);
    // Ends at frame 56, between the impacts due at frames 45 and 60, so exactly one falls while
    // the switch is off.
    Frames(16);  // the impact at 0.75 s is gated away
    EXPECT_TRUE(ImpactFrames().empty());
    AudioManager::Instance().SetShakeOpen(true, true);
    Frames(60);
    // The silenced impact still uses up its turn; the countdown goes on and leaves those at frames
    // 60, 75 and 90.
    EXPECT_EQ(ImpactFrames().size(), 3u);
}

TEST_F(VibrationControllerTest, SustainWithoutAPositiveIntervalGivesNoImpacts) {
    engine::Settings::Set("platform.deviceModel", "Pixel 7");
    struct Case {
        float interval, duration;
        bool warns;
    };
    // The last case has a zero interval as well but must not warn: with no duration there is
    // nothing to repeat, and the interval does not matter.
    const Case cases[] = {{0, 1, true}, {-0.5f, 1, true}, {0.5f, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.interval) + ", " + std::to_string(c.duration));
        // A new capture for each case keeps an earlier warning out of the next count.
        engine::log::Capture capture;
        Controller().ImpactSustain(c.interval, c.duration, 0);
        Frames(30);
        EXPECT_TRUE(Haptics::Recorded().empty());
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning) > 0, c.warns);
    }
}

TEST_F(VibrationControllerTest, DelayedImpactComesAfterItsDelay) {
    engine::Settings::Set("platform.deviceModel", "Pixel 7");
    Controller().DelayImpact(0.5f);
    // The impact is due at frame 30, so the checks at frames 25 and 35 enclose it.
    Frames(25);
    EXPECT_TRUE(ImpactFrames().empty());
    Frames(10);
    EXPECT_EQ(ImpactFrames().size(), 1u);
}

TEST_F(VibrationControllerTest, OnlyASharpRiseOfXIsAJolt) {
    int jolts = 0;
    auto* go = engine::GameObject::Create("jolt");
    auto* input = go->AddComponent<InputPhoneVibrate>();
    input->OnPhoneVibrate = [&jolts] { ++jolts; };
    // The counts are running totals. Rises of 1.1 (-0.6 to 0.5, 0.3 to 1.4) count, a rise of 0.9
    // (-0.6 to 0.3) does not, and a fall of 1.1 does not either, so both the direction and the
    // change since the previous frame matter.
    const struct {
        float x;
        int jolts;
    } steps[] = {{-0.6f, 0}, {0.5f, 1}, {-0.6f, 1}, {0.3f, 1}, {1.4f, 2}};
    for (const auto& s : steps) {
        engine::Input::SetAcceleration({s.x, 0, 0});
        Frames(1);
        EXPECT_EQ(jolts, s.jolts) << s.x;
    }
    // The acceleration is static input state and would otherwise carry over into later tests.
    engine::Input::SetAcceleration({});
}

}  // namespace
}  // namespace zeph::testing
