// The motion components under a fixed step: shake, move-to, tracking, rings, angle clamps, following.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvAngleClamp.h"
#include "QelBehaviour/BhvBullet.h"
#include "QelBehaviour/BhvCameraFollow.h"
#include "QelBehaviour/BhvCircle2D.h"
#include "QelBehaviour/BhvMoveTo.h"
#include "QelBehaviour/BhvPin.h"
#include "QelBehaviour/BhvRotate.h"
#include "QelBehaviour/BhvRotateAlone.h"
#include "QelBehaviour/BhvShake.h"
#include "QelBehaviour/BhvTrackTo.h"

#include <cmath>

namespace zeph {
namespace {

using engine::GameObject;
using engine::Vec3;

class Motion : public testing::BehaviourTest {};

TEST_F(Motion, ShakeLastsItsTimeAndReturnsToItsOrigin) {
    GameObject* go = GameObject::Create("shaky");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* shake = go->AddComponent<BhvShake>();
    // Each case is checked just before and just after its end. The second starts from where the
    // first left the object, so an origin that was not restored would show there as well.
    const struct {
        float time;
        double stillShakingAt, doneBy;
    } cases[] = {{2.0f, 1.9, 2.1}, {0.0f, 0.4, 0.6}};  // 0: the component's shakeTime of 0.5 s
    for (const auto& c : cases) {
        shake->Shake(c.time, 1.0f);
        Seconds(c.stillShakingAt);
        EXPECT_TRUE(shake->isShaking);
        // 0.0867 is just over 0.05 x sqrt(3), the distance to the corner reached when each axis is
        // off by 0.05.
        EXPECT_LE(Vec3::Distance(go->transform()->LocalPosition(), {1, 2, 3}), 0.0867f);
        Seconds(c.doneBy - c.stillShakingAt);
        EXPECT_FALSE(shake->isShaking);
        // Exact equality: the position is put back at the end, not merely close to it.
        EXPECT_EQ(go->transform()->LocalPosition(), (Vec3{1, 2, 3}));
    }
}

TEST_F(Motion, DecayingShakeLosesOnePercentAFrameAndEndsEarlyAtItsOrigin) {
    GameObject* go = GameObject::Create("shaky");
    auto* shake = go->AddComponent<BhvShake>();
    shake->decayMode = true;
    shake->intensity = {0.02f, 0.02f, 0.02f};
    // With 100 s asked for, the 71 frames run below (about 1.2 s) cannot use up the time, so only
    // the decay can end this shake.
    shake->Shake(100.0f, 1.0f);
    Frames(1);
    EXPECT_NEAR(shake->_intensity.x, 0.02f * 0.99f, 1e-6f);
    // 0.02 * 0.99^n drops below 0.01 after 69 frames.
    Frames(70);
    EXPECT_FALSE(shake->isShaking);
    EXPECT_EQ(go->transform()->LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(Motion, MoveToNeverOvershootsAndFiresOnArrival) {
    GameObject* go = GameObject::Create("mover");
    auto* move = go->AddComponent<BhvMoveTo>();
    move->setSpeed(10, 50, 100);
    int arrived = 0;
    move->onFinishEvents.AddListener([&] { ++arrived; });
    move->MoveTo({3, 0, 4});
    // The target is 5 away (a 3-4-5 triangle), and no frame may leave the mover farther off than
    // the one before.
    float last = 5;
    // The limit of 60 frames keeps the test from hanging if the mover never arrives.
    for (int f = 0; f < 60 && move->_isRunning; ++f) {
        Frames(1);
        const float d = Vec3::Distance(go->transform()->Position(), {3, 0, 4});
        EXPECT_LE(d, last);
        last = d;
    }
    EXPECT_EQ(go->transform()->Position(), (Vec3{3, 0, 4}));
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(move->_isRunning);
    // On arrival the direction to the target has no length. Turning toward it without a guard
    // would put NaN in the rotation.
    EXPECT_TRUE(std::isfinite(go->transform()->Rotation().w));
}

TEST_F(Motion, MoveToWithNoSpeedStillTestsArrival) {
    GameObject* go = GameObject::Create("mover");
    auto* move = go->AddComponent<BhvMoveTo>();
    // With speed 0 the mover stays at the origin, so only the distance test can report an arrival.
    // A target 5 away must not fire in 30 frames, and one 0.05 away must fire on the next. The
    // final count of 1 covers both.
    move->setSpeed(0, 10, 0);
    int arrived = 0;
    move->onFinishEvents.AddListener([&] { ++arrived; });
    move->MoveTo({5, 0, 0});
    Frames(30);
    EXPECT_EQ(go->transform()->Position(), (Vec3{0, 0, 0}));
    move->MoveTo({0.05f, 0, 0});
    Frames(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(Motion, TrackerHitsItsTargetAndCancelsWhenTheTargetGoes) {
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 0, 10});
    GameObject* go = GameObject::Create("missile");
    auto* track = go->AddComponent<BhvTrackTo>();
    int hits = 0, cancels = 0;
    track->onHitTarget = [&] { ++hits; };
    track->onCancelTarget = [&] { ++cancels; };
    track->Track(target);
    Seconds(1.0);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(track->IsTracking());

    // Tracking again after a hit needs a new Track call. A target switched off then cancels it
    // within one frame.
    track->Track(target);
    target->SetActive(false);
    Frames(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(track->IsTracking());
}

TEST_F(Motion, TrackerSittingOnItsTargetKeepsAFiniteHeading) {
    GameObject* target = GameObject::Create("target");
    GameObject* go = GameObject::Create("missile");
    auto* track = go->AddComponent<BhvTrackTo>();
    // Speed and acceleration are 0 so that the tracker stays exactly on its target, where the
    // direction has no length.
    track->speed = 0;
    track->accel = 0;
    for (bool mode2d : {false, true}) {
        track->mode2d = mode2d;
        track->Track(target);
        // Track without an argument makes one step by hand, with no frame run. The heading must
        // stay exactly at identity in both modes.
        track->Track();
        const engine::Quat q = go->transform()->Rotation();
        EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        EXPECT_EQ(q, engine::Quat::Identity());
    }
}

TEST_F(Motion, TrackerTurnsTowardATargetBesideIt) {
    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({4, 0, 0});
    GameObject* go = GameObject::Create("missile");
    auto* track = go->AddComponent<BhvTrackTo>();
    track->speed = 0;
    track->accel = 0;
    track->radian = 2;  // half the turn at distance 4
    track->Track(target);
    track->Track();
    // The target is 90 degrees to the side and the turn is 2 / 4 = 0.5 of that, so the heading
    // ends at 45 degrees, with equal x and z parts.
    const Vec3 f = go->transform()->Forward();
    EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-4f);
}

TEST_F(Motion, RingOfThreeAtNinetyDegreesStepsByWholeDegrees) {
    GameObject* ring = GameObject::Create("ring");
    for (int k = 0; k < 3; ++k) GameObject::Create("c", ring);
    auto* circle = ring->AddComponent<BhvCircle2D>();
    circle->radius = 2;
    circle->offsetAngle = 90;
    circle->lookAtToPivot = true;
    Frames(1);
    // The first child is at the offset angle and the others follow by 360 / 3 = 120 degrees,
    // measured from +x toward +z in the local plane.
    const float angles[] = {90, 210, 330};
    for (int k = 0; k < 3; ++k) {
        const float a = angles[k] * 0.017453292f;
        const engine::Transform* c = ring->transform()->GetChild(k);
        EXPECT_NEAR(c->LocalPosition().x, 2 * std::cos(a), 1e-4f);
        EXPECT_NEAR(c->LocalPosition().z, 2 * std::sin(a), 1e-4f);
        const Vec3 out = c->Forward();
        EXPECT_NEAR(out.x, std::cos(a), 1e-3f) << "faces outward";
        EXPECT_NEAR(out.z, std::sin(a), 1e-3f);
    }
    // The ring is laid out again on the next frame, so the added children also move the old ones.
    // The step is cut to whole degrees: 51.43 becomes 51, and the second child goes to 141
    // degrees.
    for (int k = 0; k < 4; ++k) GameObject::Create("c", ring);
    Frames(1);
    // Seven children: 360 / 7 is 51 whole degrees.
    const float a = (90 + 51) * 0.017453292f;
    EXPECT_NEAR(ring->transform()->GetChild(1)->LocalPosition().x, 2 * std::cos(a), 1e-4f);
}

struct ClampCase {
    float yaw;
    float expected;
};

class AngleClamp : public testing::BehaviourTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(AngleClamp, YawIsWrappedThenHeldInRange) {
    const ClampCase c = GetParam();
    GameObject* go = GameObject::Create("head");
    go->transform()->SetLocalEulerAngles({0, c.yaw, 0});
    auto* clamp = go->AddComponent<BhvAngleClamp>();
    clamp->clampData = {{BhvAngleClamp::ClampAxis::Y, -30, 30}};
    Frames(1);
    float y = go->transform()->LocalEulerAngles().y;
    // Angles read back in the range 0 to 360, so 330 has to become -30 before it is compared.
    if (y > 180) y -= 360;
    EXPECT_NEAR(y, c.expected, 1e-3f);
}

// The yaw is brought to -180..180 before it is clamped: 350 becomes -10 and is in range, while 200
// becomes -160 and is held at -30. Clamped without the wrap, both would end at 30.
INSTANTIATE_TEST_SUITE_P(Table, AngleClamp,
                         ::testing::Values(ClampCase{350, -10}, ClampCase{90, 30}, ClampCase{200, -30},
                                           ClampCase{20, 20}, ClampCase{0, 0}));

TEST_F(Motion, FollowCameraClosesAThirtiethAFrameAndASixthWhenSpedUp) {
    GameObject* target = GameObject::Create("car");
    target->transform()->SetPosition({30, 0, 0});
    GameObject* cam = GameObject::Create("cam");
    auto* follow = cam->AddComponent<BhvCameraFollow>();
    follow->Follow(target->transform(), {0, 0, 0});
    Frames(1);
    // Of the 30 units to go, one frame covers 30 / 30 = 1.
    EXPECT_NEAR(cam->transform()->Position().x, 1.0f, 1e-4f);
    follow->SetRotateSpeedUp(1.0f);
    Frames(1);
    // Sped up five times, the camera covers a sixth of the remaining 29, about 4.83. After another
    // 1.1 s the factor is back at 1.
    EXPECT_NEAR(cam->transform()->Position().x, 1.0f + 29.0f / 6.0f, 1e-3f);
    Seconds(1.1);
    EXPECT_EQ(follow->followLerpSpeedPlus, 1.0f);
}

TEST_F(Motion, FollowGoalTurnsTheOffsetByTheTargetsYaw) {
    GameObject* target = GameObject::Create("car");
    target->transform()->SetEulerAngles({0, 90, 0});
    GameObject* cam = GameObject::Create("cam");
    auto* follow = cam->AddComponent<BhvCameraFollow>();
    follow->Follow(target->transform(), {0, 2, -5});
    follow->ForceSetPostion();
    const Vec3 p = cam->transform()->Position();
    // A yaw of 90 degrees takes -z to -x, so the offset (0, 2, -5) becomes (-5, 2, 0). The height
    // is not affected. ForceSetPostion jumps there at once, with no easing over frames.
    EXPECT_NEAR(p.x, -5, 1e-4f);
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

TEST_F(Motion, RotationsPinsAndBulletsTable) {
    GameObject* spinner = GameObject::Create("spin");
    spinner->AddComponent<BhvRotate>()->angle = {0, 0, 60};
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetEulerAngles({0, 0, 45});
    GameObject* alone = GameObject::Create("alone", parent);
    alone->AddComponent<BhvRotateAlone>()->speed = 60;
    GameObject* anchor = GameObject::Create("anchor");
    anchor->transform()->SetPosition({7, 8, 9});
    GameObject* pinned = GameObject::Create("pinned");
    pinned->AddComponent<BhvPin>()->Pin(anchor->transform());
    GameObject* bullet = GameObject::Create("bullet");
    auto* b = bullet->AddComponent<BhvBullet>();
    b->acceleration = 0;
    b->speed = 6;
    b->gravity = 3;
    // One second for all four, so rates per second read directly as results.
    Seconds(1.0);
    EXPECT_NEAR(spinner->transform()->LocalEulerAngles().z, 60, 0.05f);
    EXPECT_NEAR(alone->transform()->EulerAngles().y, 60, 0.05f);
    // The child's own turn must leave the parent's 45 degree tilt in its world angles.
    EXPECT_NEAR(alone->transform()->EulerAngles().z, 45, 0.05f);
    EXPECT_EQ(pinned->transform()->Position(), (Vec3{7, 8, 9}));
    EXPECT_NEAR(bullet->transform()->Position().z, 6, 1e-3f);
    // The fall is linear, 3 a second for one second. Under an accelerating fall it would be about
    // 1.5.
    EXPECT_NEAR(bullet->transform()->Position().y, -3, 1e-3f);
}

}  // namespace
}  // namespace zeph
