#pragma once
// A private world for the sound, haptics and effect tests: an empty preference store in a temporary
// folder, the shipped assets (so clip lengths are the shipped ones), the recording audio device, the
// recording haptics backend, and frames driven at 1/60 s.

#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/PlayerLoop.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "engine/res/Resources.h"
#include "engine/settings/Settings.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::testing {

class AudioFxFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zeph-afx-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        engine::Prefs::Open(folder_ / "prefs.sqlite");
        engine::Settings::Reset();
        engine::Settings::Set("haptics.backend", "recording");
        engine::Resources::SetRoot(std::filesystem::path(ZEPH_SOURCE_DIR) / "assets");
        engine::Random::Seed(7);
        engine::AudioSystem::Init(true);
    }

    void TearDown() override {
        engine::PlayerLoop::Shutdown();
        engine::AudioSystem::Shutdown();
        GlobalEvent::RemoveAll();
        engine::Prefs::Close();
        engine::Settings::Reset();
        engine::Platform::Reset();
        engine::Resources::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static void Frames(int n) { testsupport::StepFrames(n); }

    // The effect one-shots the recording device heard, by clip name ("audio/se/bomb").
    static int EffectsPlayed(std::string_view clip) {
        const auto records = engine::AudioSystem::Recorded();
        return static_cast<int>(std::ranges::count_if(records, [clip](const engine::PlayRecord& r) {
            return r.channel == engine::AudioChannel::Effects && r.clip == clip;
        }));
    }
    static std::vector<engine::PlayRecord> MusicRecords() {
        std::vector<engine::PlayRecord> out;
        for (const auto& r : engine::AudioSystem::Recorded())
            if (r.channel == engine::AudioChannel::Music) out.push_back(r);
        return out;
    }

    std::filesystem::path folder_;
};

}  // namespace zeph::testing
