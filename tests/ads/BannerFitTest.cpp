// The banner fit on a content rectangle under a canvas: the bottom edge moves up by the banner's share
// of the screen, the top stays, and the rectangle is laid out at once.

#include <gtest/gtest.h>

#include "ads/BannerFit.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/StepFrames.h"

namespace zeph {
namespace {

TEST(BannerFitTest, BottomAnchorIsSixtyDensityPixelsOfTheScreen) {
    const struct {
        float dpi;
        int height;
        float anchor;
    } cases[] = {
        {480, 2400, 0.075f}, {420, 2400, 0.065625f}, {160, 1200, 0.05f}, {480, 0, 0.0f}, {0, 2400, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(BannerFit::BottomAnchor(c.dpi, c.height), c.anchor) << c.dpi;
}

TEST(BannerFitTest, OpenLiftsTheBottomEdgeAndKeepsTheTop) {
    engine::PlayerLoop::Shutdown();
    engine::UI::SetScreenSize(1080, 2400);
    engine::Settings::Set("deviceinfo.dpi", 480.0);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* content = engine::GameObject::Create("Content", canvas->transform());
    auto* rect = engine::EnsureRectTransform(content);
    rect->Set({0.1f, 0.0f}, {0.9f, 0.8f}, {15.0f, 40.0f}, {-20.0f, -30.0f});
    testsupport::StepFrame();
    content->AddComponent<BannerFit>()->Open();
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.1f);
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.075f);
    EXPECT_FLOAT_EQ(rect->anchorMax().y, 0.8f);
    EXPECT_EQ(rect->sizeDelta(), (engine::Vec2{0.0f, 0.0f}));
    // Laid out before any frame: the rect spans from 180 px (60 dp at 480 dpi) to the top anchor.
    const engine::UiRect bounds = rect->WorldBounds();
    EXPECT_NEAR(bounds.y, 180.0f, 0.01f);
    EXPECT_NEAR(bounds.y + bounds.height, 1920.0f, 0.01f);
    EXPECT_NEAR(bounds.x, 108.0f, 0.01f);
    engine::Settings::Reset();
    engine::PlayerLoop::Shutdown();
}

}  // namespace
}  // namespace zeph
