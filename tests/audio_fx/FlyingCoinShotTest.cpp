// A flying-coin burst mid-flight on the cash canvas, with the touch trail under a held finger, rendered
// headless at the phone's virtual screen and left under the build folder as flying-coins.png to be
// looked at. The pixel checks find the coins along their flight and the trail at the finger.

#include "AudioFxFixture.h"
#include "audio_fx/RpCanvasSource.h"
#include "audio_fx/UIRBFlyItem.h"
#include "audio_fx/UITouchPS.h"
#include "engine/app/Rendering.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/AtlasCache.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UIParticleRenderer.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "tests/support/OutputDir.h"

#include <memory>
#include <string>
#include <vector>

namespace zeph::testing {
namespace {

using engine::Colour;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::UiColor;
using engine::Vec2;
using engine::Vec3;

constexpr int kWidth = 1080, kHeight = 2400;
constexpr Colour kBackground{0.10f, 0.08f, 0.22f, 1.0f};
constexpr Vec3 kBagAt{540, 900, 0};
// Where the finger holds at the last frame, as the pointer reports it (origin top left).
constexpr engine::ScreenPoint kFinger{760, 1150};

// The cash layer's canvas as the flying rewards read it.
struct CashCanvas : RpCanvasSource {
    engine::Handle<engine::Canvas> canvas;
    [[nodiscard]] float CanvasScaleFactor() const override { return canvas ? canvas->scaleFactor() : 1.0f; }
};

// A rect centred on `centre` (canvas units from the bottom left) of the given size.
RectTransform* RectAt(const char* name, Transform* parent, Vec2 centre, Vec2 size) {
    auto* rt = engine::EnsureRectTransform(GameObject::Create(name, parent));
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(centre);
    rt->SetSizeDelta(size);
    return rt;
}

Image* UiImage(RectTransform* rt, const char* sprite, UiColor colour = UiColor::White()) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    if (auto s = engine::AtlasCache::GetSprite("art/ui", sprite)) {
        image->type = s->border.Any() ? Image::Type::Sliced : Image::Type::Simple;
        image->sprite = std::make_shared<const engine::Sprite>(std::move(*s));
    }
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

void Label(Transform* parent, std::string text, int size, UiColor colour) {
    GameObject* go = GameObject::Create("Label", parent);
    engine::EnsureRectTransform(go)->StretchToParent();
    auto* label = go->AddComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = colour;
    label->alignment = engine::Text::Anchor::MiddleCenter;
    label->wrap = false;
    label->raycastTarget = false;
}

class FlyingCoinShotTest : public AudioFxFixture {
  protected:
    void SetUp() override {
        AudioFxFixture::SetUp();
        engine::Input::Reset();
        engine::UI::Reset();
        started_ = engine::StartRendering({.headless = true, .width = kWidth, .height = kHeight});
        if (!started_) return;
        BuildScene();
    }

    void TearDown() override {
        RpCanvasSource::SetInstance(nullptr);
        engine::PlayerLoop::Shutdown();
        engine::PlayerLoop::ClearHooks();
        engine::RenderSystem::Shutdown();
        engine::AtlasCache::UnloadAll();
        engine::Input::Reset();
        engine::UI::Reset();
        AudioFxFixture::TearDown();
    }

    void BuildScene() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::CameraComponent>()->backgroundColour = kBackground;

        GameObject* canvasObject = GameObject::Create("Cash Canvas");
        cashCanvas_.canvas = canvasObject->AddComponent<engine::Canvas>();
        auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
        scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {kWidth, kHeight};
        scaler->matchWidthOrHeight = 0.5f;
        RpCanvasSource::SetInstance(&cashCanvas_);
        Transform* canvas = canvasObject->transform();

        // The balance counter the coins fly to: a bar with a coin icon at its left.
        RectTransform* balance = RectAt("Balance", canvas, {540, 2180}, {460, 110});
        UiImage(balance, "bar_bg", UiColor{0.25f, 0.20f, 0.45f, 1});
        Label(RectAt("Amount", balance->transform(), {270, 55}, {300, 100})->transform(), "12,580", 60,
              UiColor::White());
        icon_ = RectAt("Coin icon", balance->transform(), {50, 55}, {96, 96});
        UiImage(icon_, "coin");

        // The red bag the burst springs from.
        RectTransform* bag = RectAt("Red bag", canvas, {kBagAt.x, kBagAt.y - 20}, {320, 120});
        UiImage(bag, "panel", UiColor{0.95f, 0.30f, 0.28f, 1});
        Label(bag->transform(), "Collect", 54, UiColor::White());

        // The emitter sits on the bag; its first child, the coin, is the template.
        RectTransform* emitter = RectAt("uiRBFlyItem", canvas, {kBagAt.x, kBagAt.y}, {10, 10});
        emitter->gameObject()->SetActive(false);
        UiImage(RectAt("coin", emitter->transform(), {5, 5}, {84, 84}), "coin");
        fly_ = emitter->gameObject()->AddComponent<UIRBFlyItem>();
        fly_->isPool = true;
        fly_->initCacheSize = 8;
        fly_->spawnType = UIRBFlyItem::SpawnType::Explode;
        fly_->moveType = UIRBFlyItem::MoveType::JumpTo;
        fly_->radiusMin = 110;
        fly_->radiusMax = 150;
        emitter->gameObject()->SetActive(true);

        // The touch trail: sparkles left behind the finger as it moves.
        auto* touchObject = GameObject::Create("TouchPS", canvas);
        engine::EnsureRectTransform(touchObject)->StretchToParent();
        auto* trail = GameObject::Create("trail", touchObject);
        engine::EnsureRectTransform(trail);
        engine::ParticleSettings s;
        s.simulationSpace = engine::ParticleSimulationSpace::World;
        s.rateOverTime = 90;
        s.startLifetime = engine::MinMaxCurve::Between(0.35f, 0.6f);
        s.startSpeed = engine::MinMaxCurve::Between(20, 90);
        s.startSize = engine::MinMaxCurve::Between(36, 70);
        s.startRotation = engine::MinMaxCurve::Between(0, 90);
        s.startColor = engine::MinMaxColor::Between({1, 0.95f, 0.55f, 1}, {0.55f, 0.90f, 1, 1});
        s.shape = {engine::ParticleShapeType::Circle, 12, 360, 0};
        s.colorOverLifetime.enabled = true;
        s.colorOverLifetime.gradient.alphaKeys = {{0, 1}, {0.6f, 0.8f}, {1, 0}};
        trail->AddComponent<engine::ParticleSystem>(s);
        auto* sparkle = trail->AddComponent<engine::UIParticleRenderer>();
        if (auto sprite = engine::AtlasCache::GetSprite("art/ui", "particle_sparkle"))
            sparkle->sprite = std::make_shared<const engine::Sprite>(std::move(*sprite));
        touch_ = touchObject->AddComponent<UITouchPS>();
    }

    static engine::OffscreenTarget* Frame() {
        return static_cast<engine::OffscreenTarget*>(engine::RenderSystem::Target());
    }
    // UI points run up from the bottom of the screen; the frame's rows run down from the top.
    static Colour UiPixel(float x, float y) {
        return Frame()->ReadPixel(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
    }
    static bool IsCoinGold(Colour c) { return c.r > 0.7f && c.g > 0.45f && c.b < 0.45f; }

    bool started_ = false;
    CashCanvas cashCanvas_;
    RectTransform* icon_ = nullptr;
    UIRBFlyItem* fly_ = nullptr;
    UITouchPS* touch_ = nullptr;
};

TEST_F(FlyingCoinShotTest, CoinsFlyTowardsTheBalanceWhileTheTrailFollowsTheFinger) {
    ASSERT_TRUE(started_);
    Frames(2);
    const Vec3 target = icon_->transform()->Position();
    fly_->Emit(kBagAt, target, 7, 1.0f, nullptr);

    // The finger sweeps a curve up and to the right, one step a frame, reaching kFinger on the last frame
    // with the button still down.
    constexpr int kSteps = 60;
    std::vector<engine::ScreenPoint> stroke;
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        stroke.push_back({260 + (kFinger.x - 260) * t, 1750 + (kFinger.y - 1750) * t + 160 * t * (1 - t)});
    }
    engine::InputScript script;
    script.Press(0, {260, 1750}).MoveAlong(1, stroke);
    engine::Input::Play(script);
    Frames(kSteps + 1);

    const std::string path = (testsupport::OutputDir() / "flying-coins.png").string();
    ASSERT_TRUE(engine::RenderSystem::SaveScreenshot(path)) << path;

    // Coins in the air: well clear of the bag's scatter ring and not yet at the counter.
    int inFlight = 0;
    Transform* emitter = fly_->transform();
    for (int i = 0; i < emitter->ChildCount(); ++i) {
        GameObject* copy = emitter->GetChild(i)->gameObject();
        if (copy == fly_->cloneObject.Get() || !copy->ActiveSelf()) continue;
        const Vec3 p = copy->transform()->Position();
        if (p.y < kBagAt.y + 200 || p.y > target.y - 120) continue;
        ++inFlight;
        EXPECT_TRUE(IsCoinGold(UiPixel(p.x, p.y))) << "coin at " << p.x << ", " << p.y;
    }
    EXPECT_GE(inFlight, 3);
    // Nothing is drawn in the empty band at the bottom of the screen.
    const Colour empty = UiPixel(100, 150);
    EXPECT_NEAR(empty.r, kBackground.r, 0.02f);
    EXPECT_NEAR(empty.b, kBackground.b, 0.02f);

    // The trail is shown at the finger and its sparkles light the pixels around it.
    EXPECT_TRUE(touch_->pressed);
    EXPECT_TRUE(touch_->ParticleShown());
    float brightest = 0;
    const Vec2 finger{kFinger.x, kHeight - kFinger.y};
    for (int dy = -30; dy <= 30; dy += 3)
        for (int dx = -30; dx <= 30; dx += 3) {
            const Colour c = UiPixel(finger.x + static_cast<float>(dx), finger.y + static_cast<float>(dy));
            brightest = std::max(brightest, c.r + c.g + c.b);
        }
    EXPECT_GT(brightest, 1.8f);
}

}  // namespace
}  // namespace zeph::testing
