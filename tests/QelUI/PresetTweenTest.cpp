/*
 * Plays the preset button animations through the real frame loop and checks the poses they pass
 * and the state they leave behind. The PresetTween cases get their subject from Make, then call
 * RunTween and step frames of 1/60 s; the last two cases build their own objects, since they test
 * other components. Poses that exist only in the middle of an animation are caught by sampling
 * after each frame, while end states are read once enough frames have passed for the motion to
 * finish.
 */
#include "QelUI/PresetTween.h"
#include "QelUI/UIButtonItem.h"
#include "QelUI/UIButtonTween.h"
#include "QelUiTest.h"

#include <vector>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class PresetTweenTest : public QelUiTest {
  protected:
    // Each call builds a new canvas and points image at the newest button, so finish with the
    // earlier one before calling again.
    PresetTween* Make(PresetTweenType type, float power = 1) {
        GameObject* canvas = MakeCanvas();
        image = MakeImage("btn", canvas->transform(), 300, 300, 200, 100);
        auto* tween = image->gameObject()->AddComponent<PresetTween>();
        tween->type = type;
        tween->power = power;
        Frames(1);  // its start step
        return tween;
    }
    engine::Image* image = nullptr;
};

TEST_F(PresetTweenTest, ABusyTweenIgnoresFurtherCallsUntilItCompletes) {
    PresetTween* t = Make(PresetTweenType::PunchScale);
    t->RunTween();
    Frames(6);
    EXPECT_TRUE(t->busy);
    // A second punch laid over the first would raise this count, even where the pose looked the
    // same.
    const int before = engine::Tweens::ActiveCount();
    t->RunTween();
    EXPECT_EQ(engine::Tweens::ActiveCount(), before);
    Frames(20);
    EXPECT_FALSE(t->busy);
    EXPECT_NEAR(image->transform()->LocalScale().x, 1, 1e-4);
}

TEST_F(PresetTweenTest, DisablingMidTweenLetsTheNextClickPlayAgain) {
    PresetTween* t = Make(PresetTweenType::PunchScale);
    t->RunTween();
    Frames(3);
    image->gameObject()->SetActive(false);
    // The tween is looked up by the GameObject's address, so the cast must start from that
    // pointer.
    EXPECT_FALSE(engine::Tweens::IsTweening(static_cast<const void*>(image->gameObject())));
    EXPECT_FALSE(t->busy);
    image->gameObject()->SetActive(true);
    t->RunTween();
    EXPECT_TRUE(engine::Tweens::IsTweening(static_cast<const void*>(image->gameObject())));
}

TEST_F(PresetTweenTest, FadeInOutDipsByThePowerAndComesBack) {
    struct Case {
        float power;
        float dip;
    };
    // The dip is 1 - power, held at 0: 0.4 leaves 0.6, and 3 would give -2 but stops at 0.
    for (const Case& c : std::vector<Case>{{1, 0}, {0.4f, 0.6f}, {3, 0}}) {
        PresetTween* t = Make(PresetTweenType::FadeInOut, c.power);
        float lowest = 1;
        t->RunTween();
        for (int i = 0; i < 25; ++i) {
            Frames(1);
            lowest = std::min(lowest, image->color.a);
        }
        EXPECT_NEAR(lowest, c.dip, 1e-3) << c.power;
        EXPECT_NEAR(image->color.a, 1, 1e-4);
        // Empties the world for the next Make; image must not be read after this.
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(PresetTweenTest, JellyBouncePassesItsPosesAndEndsAtRest) {
    PresetTween* t = Make(PresetTweenType::JellyBounce);
    t->RunTween();
    engine::Transform* tr = image->transform();
    // Both poses are brief, so each flag stays set once its pose has been seen.
    bool wide = false, tall = false;
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        const Vec3 s = tr->LocalScale();
        wide = wide || (std::abs(s.x - 1.1f) < 0.01f && std::abs(s.y - 0.9f) < 0.01f);
        tall = tall || (std::abs(s.x - 0.9f) < 0.01f && std::abs(s.y - 1.05f) < 0.01f);
    }
    EXPECT_TRUE(wide);
    EXPECT_TRUE(tall);
    EXPECT_NEAR(tr->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(tr->LocalScale().y, 1, 1e-4);
}

TEST_F(PresetTweenTest, FadeWaveEndsTransparentAndEnlarged) {
    PresetTween* t = Make(PresetTweenType::FadeWave, 1);
    t->RunTween();
    // No frame has run yet: RunTween itself must set the starting scale.
    EXPECT_EQ(image->transform()->LocalScale(), Vec3::Zero());
    Frames(25);
    EXPECT_NEAR(image->color.a, 0, 1e-4);
    EXPECT_NEAR(image->transform()->LocalScale().x, 2, 1e-4);
}

TEST_F(PresetTweenTest, ButtonTweenStartsEachPunchFromScaleOne) {
    GameObject* canvas = MakeCanvas();
    engine::Image* img = MakeImage("btn", canvas->transform(), 300, 300, 200, 100);
    img->gameObject()->AddComponent<engine::Button>();
    // A punch based on the current scale would come to rest at 1.2 instead of 1.
    img->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    img->gameObject()->AddComponent<UIButtonTween>();
    Frames(1);
    Click({300, 300});
    // The punch began from (1, 1, 1) and swings about it.
    Frames(30);
    EXPECT_NEAR(img->transform()->LocalScale().x, 1, 1e-4);
}

TEST_F(PresetTweenTest, ButtonItemPunchesItsTargetHarder) {
    GameObject* canvas = MakeCanvas();
    engine::Image* img = MakeImage("btn", canvas->transform(), 300, 300, 200, 100);
    engine::Image* icon = MakeImage("icon", img->transform(), 300, 300, 50, 50);
    auto* item = img->gameObject()->AddComponent<UIButtonItem>();
    item->trsTarget = icon->transform();
    Frames(1);
    item->RunTween();
    float largest = 0;
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        largest = std::max(largest, icon->transform()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.2f);
    // The button stays at 1 because the punch goes to trsTarget, not to the item's own transform.
    EXPECT_NEAR(img->transform()->LocalScale().x, 1, 1e-5);
    EXPECT_FALSE(item->busy);
}

}  // namespace
}  // namespace zeph::testing
