/*
 * Checks the scale factor a canvas gets from the screen size, first as plain arithmetic on
 * ScaleFactorFor, then on a live canvas. The live test sets the scaler's fields, refreshes the UI
 * and compares the canvas rect in reference units with a child's bounds in screen pixels.
 */
#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/CanvasScaler.h"

#include <cmath>

namespace zeph::engine::testing {
namespace {

struct ScaleCase {
    Vec2 screen;
    Vec2 reference;
    float match;
    float expected;
};

TEST(CanvasScaler, ScaleFactorBlendsWidthAndHeightInLogSpace) {
    // The blend is 2^((1 - match) * log2(width ratio) + match * log2(height ratio)). For 2000 x
    // 1000 on 1000 x 1000 at 0.25 the logs are 1 and 0, which gives 2^0.75, about 1.68; a linear
    // blend would give 1.75.
    const ScaleCase cases[] = {
        {{1080, 1920}, {1080, 1920}, 0.0f, 1.0f},
        {{2160, 3840}, {1080, 1920}, 0.5f, 2.0f},
        {{1080, 2400}, {1080, 1920}, 0.0f, 1.0f},   // width only
        {{1080, 2400}, {1080, 1920}, 1.0f, 1.25f},  // height only
        {{1080, 2400}, {1080, 1920}, 0.5f, std::sqrt(1.25f)},
        {{540, 1920}, {1080, 1920}, 0.5f, std::sqrt(0.5f)},
        {{2000, 1000}, {1000, 1000}, 0.25f, std::exp2(0.75f)},
        {{1080, 2400}, {1080, 1920}, 7.0f, 1.25f},  // match clamps to 1
        {{1080, 2400}, {1080, 1920}, -3.0f, 1.0f},  // and to 0
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(CanvasScaler::ScaleFactorFor(c.screen, c.reference, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " ref " << c.reference.x << "x" << c.reference.y
            << " match " << c.match;
    }
}

TEST(CanvasScaler, ZeroResolutionGivesScaleOneAndLogs) {
    // One capture spans both calls, so the two warnings mean one for each. A zero reference would
    // divide by zero and a zero screen has no logarithm, hence the fixed result of 1.
    log::Capture capture;
    EXPECT_EQ(CanvasScaler::ScaleFactorFor({1080, 1920}, {0, 1920}, 0.5f), 1.0f);
    EXPECT_EQ(CanvasScaler::ScaleFactorFor({0, 0}, {1080, 1920}, 0.5f), 1.0f);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
}

// GoogleTest doesn't let TEST and TEST_F share a suite name, so the tests that need the UI fixture
// get their own.
class CanvasFit : public UiTest {};

TEST_F(CanvasFit, RootCanvasCoversScreenInReferenceUnits) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {500, 1000};
    // Match 0 uses the width alone.
    scaler->matchWidthOrHeight = 0.0f;
    UI::Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
    const UiRect r = canvas->GetComponent<RectTransform>()->rect();
    EXPECT_FLOAT_EQ(r.width, 500.0f);
    EXPECT_FLOAT_EQ(r.height, 1000.0f);
    // A child in the top-right corner, 50 x 50 reference units, lands on the screen's top-right 100 px.
    RectTransform* corner = MakeRect("corner", canvas->transform(), 0, 0, 50, 50);
    // With the pivot in its own top-right corner, a zero anchored position puts the rect wholly
    // inside the screen. At scale 2 its 50 units cover 100 pixels.
    corner->SetPivot({1, 1});
    corner->Set({1, 1}, {1, 1}, {0, 0}, {50, 50});
    const UiRect screen = corner->WorldBounds();
    EXPECT_NEAR(screen.x, kScreenW - 100, 1e-3f);
    EXPECT_NEAR(screen.y, kScreenH - 100, 1e-3f);
    EXPECT_NEAR(screen.width, 100, 1e-3f);
}

}  // namespace
}  // namespace zeph::engine::testing
