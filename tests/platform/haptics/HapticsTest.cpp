// The haptics stand-in: backend choice by setting, the record of what was asked for, misuse.

#include "platform/haptics/Haptics.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

#include <gtest/gtest.h>

namespace zeph::platform {
namespace {

using engine::Settings;
using engine::log::Capture;

class HapticsTest : public ::testing::Test {
  protected:
    void SetUp() override { Settings::Reset(); }
    void TearDown() override {
        Haptics::Release();
        Settings::Reset();
    }
};

TEST_F(HapticsTest, BackendFollowsTheSetting) {
    struct Case {
        const char* setting;  // nullptr: unset
        const char* backend;
        bool warns;
    };
    const Case cases[] = {
        {nullptr, "recording", false},
        {"recording", "recording", false},
        {"sdl", "sdl", false},
        {"vibrator", "recording", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "unset");
        Settings::Reset();
        if (c.setting) Settings::Set("haptics.backend", c.setting);
        Capture capture;
        Haptics::Init();
        EXPECT_TRUE(Haptics::IsInitialized());
        EXPECT_EQ(Haptics::Backend(), c.backend);
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning) > 0, c.warns);
        // Every backend keeps the record, whether or not a device took the pattern.
        Haptics::Play(HapticType::HeavyImpact);
        ASSERT_EQ(Haptics::Recorded().size(), 1u);
        EXPECT_EQ(Haptics::Recorded()[0].type, HapticType::HeavyImpact);
        if (!Haptics::HasDevice()) {
            EXPECT_FALSE(Haptics::Recorded()[0].rumbled);
        }
        Haptics::Release();
        EXPECT_FALSE(Haptics::IsInitialized());
    }
}

TEST_F(HapticsTest, RecordsEveryKindInOrderAndInitStartsAfresh) {
    Haptics::Init();
    for (int kind = 0; kind <= 6; ++kind) Haptics::Play(static_cast<HapticType>(kind));
    ASSERT_EQ(Haptics::Recorded().size(), 7u);
    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(Haptics::Recorded()[static_cast<std::size_t>(kind)].type, static_cast<HapticType>(kind));
        // Each kind is a real pulse, so a device feels every one of them.
        const RumblePulse pulse = Haptics::PulseOf(static_cast<HapticType>(kind));
        EXPECT_GT(pulse.milliseconds, 0u);
        EXPECT_GT(pulse.lowMotor + pulse.highMotor, 0.0f);
    }
    Haptics::Init();
    EXPECT_TRUE(Haptics::Recorded().empty());
}

TEST_F(HapticsTest, MisuseIsLoggedAndCarriesOn) {
    Capture capture;
    Haptics::Play(HapticType::LightImpact);  // before Init
    EXPECT_TRUE(capture.HasPart("before Init"));
    EXPECT_TRUE(Haptics::IsInitialized());
    EXPECT_EQ(Haptics::Backend(), "recording");
    EXPECT_EQ(Haptics::Recorded().size(), 1u);

    capture.Clear();
    Haptics::Play(static_cast<HapticType>(42));
    EXPECT_TRUE(capture.HasPart("unknown pattern"));
    EXPECT_EQ(Haptics::Recorded().size(), 1u);
}

}  // namespace
}  // namespace zeph::platform
