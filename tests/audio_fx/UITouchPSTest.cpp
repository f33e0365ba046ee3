// The touch trail: it follows a held finger, lingers half a second after the release, then is stopped
// and hidden; a press within the linger plays it again at the new place.

#include "AudioFxFixture.h"
#include "audio_fx/UITouchPS.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/graphics/UIParticleRenderer.h"

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Input;
using engine::InputScript;
using engine::ParticleSystem;
using engine::Vec3;

class UITouchPSTest : public AudioFxFixture {
  protected:
    void SetUp() override {
        AudioFxFixture::SetUp();
        Input::Reset();
        engine::UI::Reset();
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* holder = GameObject::Create("TouchPS", canvas);
        engine::EnsureRectTransform(holder);
        auto* trail = GameObject::Create("trail", holder);
        engine::EnsureRectTransform(trail);
        engine::ParticleSettings s;
        s.simulationSpace = engine::ParticleSimulationSpace::World;
        s.rateOverTime = 60;
        system = trail->AddComponent<ParticleSystem>(s);  // plays on awake: the start must stop it
        renderer = trail->AddComponent<engine::UIParticleRenderer>();
        touch = holder->AddComponent<UITouchPS>();
    }
    void TearDown() override {
        Input::Reset();
        engine::UI::Reset();
        AudioFxFixture::TearDown();
    }

    // Screen points run down from the top; the particle's world position runs up from the bottom.
    static Vec3 Ui(float x, float y) { return {x, 2400 - y, 0}; }
    Vec3 At() const { return renderer->transform()->Position(); }

    ParticleSystem* system = nullptr;
    engine::UIParticleRenderer* renderer = nullptr;
    UITouchPS* touch = nullptr;
};

TEST_F(UITouchPSTest, FollowsTheHeldFingerAndStopsHalfASecondAfterTheRelease) {
    Frames(1);
    EXPECT_FALSE(touch->ParticleShown());
    EXPECT_FALSE(system->IsPlaying());

    InputScript script;
    script.Press(0, {100, 200}).MoveAlong(1, {{150, 260}, {200, 320}, {250, 380}}).Release(10);
    Input::Play(script);
    Frames(1);  // the press: moved, playing, hidden for this frame
    EXPECT_TRUE(touch->pressed);
    EXPECT_EQ(At(), Ui(100, 200));
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(touch->ParticleShown());
    const Vec3 path[] = {Ui(150, 260), Ui(200, 320), Ui(250, 380)};
    for (const Vec3& p : path) {
        Frames(1);
        EXPECT_TRUE(touch->ParticleShown());
        EXPECT_EQ(At(), p);
    }
    Frames(7);  // through the release on frame 10
    EXPECT_FALSE(touch->pressed);
    EXPECT_FLOAT_EQ(touch->lingerTime, UITouchPS::kLingerSeconds);

    int stoppedAfter = -1;
    for (int frame = 1; frame <= 60 && stoppedAfter < 0; ++frame) {
        Frames(1);
        if (!touch->ParticleShown()) stoppedAfter = frame;
        EXPECT_EQ(At(), Ui(250, 380)) << "it stays where the finger left";
    }
    EXPECT_NEAR(stoppedAfter, 0.5 * 60, 2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(UITouchPSTest, APressWithinTheLingerPlaysAgainAtTheNewPlace) {
    InputScript script;
    script.Press(0, {100, 200}).Release(5).Press(15, {800, 1500}).Release(20);
    Input::Play(script);
    Frames(15);  // released 10 frames ago, still lingering
    EXPECT_TRUE(touch->ParticleShown());
    Frames(1);
    EXPECT_TRUE(touch->pressed);
    EXPECT_EQ(At(), Ui(800, 1500));
    EXPECT_FALSE(touch->ParticleShown());
    Frames(1);
    EXPECT_TRUE(touch->ParticleShown());
    EXPECT_TRUE(system->IsPlaying());
    // The second release starts a fresh half second: nothing stops at the first one's deadline.
    Frames(30);
    EXPECT_TRUE(touch->ParticleShown());
    Frames(20);
    EXPECT_FALSE(touch->ParticleShown());
}

}  // namespace
}  // namespace zeph::testing
