// The placeholder ad on the real player loop: it draws above a window's canvas, counts down, takes a
// tap on the ad as a click, shows its close button once the reward is granted and closes on a tap there.

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/Button.h"
#include "platform/ads/AdDisplay.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdScript.h"
#include "platform/ads/MaxNetwork.h"
#include "tests/support/StepFrames.h"

#include <gtest/gtest.h>

namespace zeph::platform::ads {
namespace {

using testsupport::StepFrames;

class AdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
        engine::UI::SetScreenSize(1080, 2400);
    }
    void TearDown() override {
        MaxNetwork::Reset();
        engine::PlayerLoop::Shutdown();
        engine::Input::Reset();
    }
    // A press and a release at a point of the screen (origin top left), a frame apart.
    static void TapAt(float x, float y) {
        engine::Input::InjectPress(0, {x, y});
        StepFrames(1);
        engine::Input::InjectRelease(0);
        StepFrames(1);
    }
    static engine::GameObject* Find(engine::GameObject* root, const char* name) {
        for (auto* t : root->GetComponentsInChildren<engine::RectTransform>(true))
            if (t->gameObject()->Name() == name) return t->gameObject();
        return nullptr;
    }
};

TEST_F(AdOverlayTest, CountsDownAboveTheWindowsTakesClicksAndClosesOnItsButton) {
    // A window's canvas just under the host's touch blocker, with a button over the whole screen.
    engine::GameObject* window = engine::GameObject::Create("Window");
    window->AddComponent<engine::Canvas>()->sortingOrder = 29999;
    engine::EnsureRectTransform(window);
    engine::GameObject* under = engine::GameObject::Create("Under", window->transform());
    engine::EnsureRectTransform(under)->StretchToParent();
    under->AddComponent<engine::Image>();
    int windowClicks = 0;
    under->AddComponent<engine::Button>()->onClick.AddListener([&] { ++windowClicks; });

    MaxNetwork& max = MaxNetwork::Get();
    std::string error;
    const auto script = AdScript::Parse(
        R"({"max": {"units": {"r": {"loads": [{"loadMs": 0, "revenue": 0.02}],
            "shows": [{"rewardMs": 2000, "closeMs": -1}]}}}})",
        &error);
    ASSERT_TRUE(script) << error;
    max.UseScript(*script);
    int clicks = 0, rewards = 0, hidden = 0;
    max.Rewarded.OnAdClickedEvent.Add([&](const std::string&, const MaxAdInfo&) { ++clicks; });
    max.Rewarded.OnAdReceivedRewardEvent.Add(
        [&](const std::string&, const std::string&, int, const MaxAdInfo&) { ++rewards; });
    max.Rewarded.OnAdHiddenEvent.Add([&](const std::string&, const MaxAdInfo&) { ++hidden; });
    max.LoadRewardedAd("r");
    StepFrames(2);
    EXPECT_EQ(AdOverlay::Root(), nullptr);  // nothing is built before the first ad
    max.ShowRewardedAd("r");
    StepFrames(1);

    engine::GameObject* root = AdOverlay::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(root->GetComponent<engine::Canvas>()->sortingOrder, AdOverlay::kSortingOrder);
    EXPECT_EQ(AdOverlay::CountdownText(), "Reward in 2 s");
    engine::GameObject* close = Find(root, AdOverlay::kCloseName);
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->ActiveSelf());

    TapAt(540, 1200);  // on the ad, over the window
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(windowClicks, 0);
    StepFrames(60);
    EXPECT_EQ(AdOverlay::CountdownText(), "Reward in 1 s");

    StepFrames(60);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(AdOverlay::CountdownText(), "Reward granted");
    ASSERT_TRUE(close->ActiveSelf());
    EXPECT_EQ(hidden, 0);  // the player closes it: nothing else does

    const engine::UiRect r = close->GetComponent<engine::RectTransform>()->WorldBounds();
    TapAt(r.x + r.width / 2, 2400.0f - (r.y + r.height / 2));
    StepFrames(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(clicks, 1);  // the close is not a click
    EXPECT_FALSE(AdDisplay::Showing());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(windowClicks, 0);

    TapAt(540, 1200);  // with the ad gone the window has the screen again
    EXPECT_EQ(windowClicks, 1);
}

}  // namespace
}  // namespace zeph::platform::ads
