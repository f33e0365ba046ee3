// The custom data the networks carry for their server-side callbacks: the members in order, URL-safe
// encrypted with the cipher key, and what the MAX side logs of it (only with the debug switch, since the
// record names the device and every copy of the app holds the key).

#include "MediationFixture.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zeph::adstest {
namespace {

// The URL-safe cipher text back to its members, in the order they were written.
std::vector<std::pair<std::string, nlohmann::json>> Members(std::string text) {
    // Any of these three characters would mean the text is in the ordinary Base64 alphabet or
    // still padded, so the check has to run before the replacements below bring them back.
    EXPECT_EQ(text.find_first_of("+/="), std::string::npos) << text;
    std::replace(text.begin(), text.end(), '-', '+');
    // With the standard alphabet restored, the loop that follows pads to a multiple of four: a
    // text of 22 characters gets two equals signs, one of 24 gets none.
    std::replace(text.begin(), text.end(), '_', '/');
    while (text.size() % 4 != 0) text.push_back('=');
    const auto plain = DeviceInfo::DecryptAes(text, CipherSettings::KeyText());
    EXPECT_TRUE(plain.HasValue()) << plain.Error();
    std::vector<std::pair<std::string, nlohmann::json>> out;
    // A failed decryption is recorded above without ending the test, so callers get an empty list
    // and their own comparisons or size checks fail as well.
    if (!plain) return out;
    // ordered_json keeps the members as written, where plain json would sort them by key and hide
    // a wrong order. Each value is dumped and parsed again to turn it into the plain json type
    // that the expectations compare with.
    const auto json = nlohmann::ordered_json::parse(plain.Value());
    for (const auto& [key, value] : json.items()) out.emplace_back(key, nlohmann::json::parse(value.dump()));
    return out;
}

class CustomDataTest : public MediationTest {
  protected:
    void SetUp() override {
        MediationTest::SetUp();
        DeviceInfo device;
        device.vc = 7;
        device.androidId = "android-7";
        OSDataManager::Instance().deviceInfo = device;
    }
    void TearDown() override {
        // The switch outlives a single test, so it is turned off here even when an assertion ended
        // the body early.
        engine::log::SetDebugDetails(false);
        MediationTest::TearDown();
    }
};

TEST_F(CustomDataTest, MaxShowsCarryTheShowsRecordAndLogItOnlyWithTheDebugSwitch) {
    Start({{"r1"}, {}, {}, {}}, R"({"max": {"initDelayMs": 0, "load": {"revenue": 0.01, "loadMs": 100},
        "show": {"rewardMs": 3000, "closeMs": 4000}}})");
    for (const bool debug : {false, true}) {
        engine::log::SetDebugDetails(debug);
        engine::log::Capture capture;
        // Read before the show because the record's ts must equal it exactly; no frames may run
        // between this line and Show().
        const std::int64_t ts = AdEnvironment::NowMs();
        Show();
        const auto& calls = MaxNetwork::Get().calls;
        // Searched from the back, since in the second round the list may still hold the first
        // round's show.
        const auto shown = std::find_if(calls.rbegin(), calls.rend(),
                                        [](const auto& c) { return c.what == "ShowREWARDED"; });
        ASSERT_NE(shown, calls.rend());
        const auto members = Members(shown->customData);
        const std::string atid = "guid-" + std::to_string(guids_);
        EXPECT_EQ(members, (std::vector<std::pair<std::string, nlohmann::json>>{{"bundle", "com.zeph.test"},
                                                                                {"vc", 7},
                                                                                {"atid", atid},
                                                                                {"ts", ts},
                                                                                {"androidid", "android-7"}}));
        EXPECT_EQ(capture.HasPart("MaxCustomData before encryption"), debug);
        EXPECT_EQ(capture.HasPart("MaxCustomData after encryption"), debug);
        EXPECT_EQ(capture.HasPart("android-7"), debug);
        // 300 frames are 5 s at 60 per second, past the close at 4 s; the later 90 frames give the
        // 100 ms load time to finish.
        Frames(60 * 5);  // the ad closes; the unit reloads for the second round
        AdDisplay::Reset();
        Frames(90);
    }
}

TEST_F(CustomDataTest, TopOnLoadsCarryTheirLoadsGuidInTheExtrasAndTheInterstitialMap) {
    Start({{}, {}, {"pr"}, {"pi"}}, R"({"topon": {"load": {"price": 3, "loadMs": 100}}})");
    const auto calls = TopOnNetwork::Get().Calls();
    const auto video = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.what == "LoadVideoAd" && c.placementId == "pr";
    });
    ASSERT_NE(video, calls.end());
    EXPECT_EQ(video->extras.at("UserId"), "android-7");
    ASSERT_EQ(video->extras.size(), 2u);
    const auto reward = Members(video->extras.at("UserExtraData"));
    // Must stop the test on a mismatch, because the loop and the fixed indexes below rely on
    // exactly six members.
    ASSERT_EQ(reward.size(), 6u);
    const char* names[] = {"bundle", "vc", "atid", "ts", "androidid", "gaid"};
    for (std::size_t i = 0; i < reward.size(); ++i) EXPECT_EQ(reward[i].first, names[i]);
    EXPECT_EQ(reward[2].second, TopAdManager::Instance().topLastUuid.value_or(""));
    EXPECT_EQ(reward[4].second, "android-7");

    const auto map = TopOnNetwork::Get().CustomData();
    ASSERT_EQ(map.count("user_id"), 1u);
    const auto inter = Members(map.at("user_id"));
    ASSERT_EQ(inter.size(), 6u);
    EXPECT_EQ(inter[2].second, TopAdManager::Instance().topLastInterUuid.value_or(""));
    EXPECT_NE(inter[2].second, reward[2].second);  // each load its own GUID
}

}  // namespace
}  // namespace zeph::adstest
