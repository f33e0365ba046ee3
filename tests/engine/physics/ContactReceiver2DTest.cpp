#include "engine/core/Log.h"
#include "tests/engine/physics/SceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zeph::engine::test {
namespace {

// A ball above a floor; a trigger zone sits on the floor, so the ball falls into it and comes to rest.
class ContactReceiver2DTest : public PhysicsScene {
  protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        floor_ = Box("Floor", {0, 0}, {10, 1});
        zone_ = Box("Zone", {0, 1.5f}, {4, 2}, true);
        ball_ = Ball("Ball", {0, 6});
        floorLog_ = floor_->AddComponent<ContactLog>();
        zoneLog_ = zone_->AddComponent<ContactLog>();
        ballLog_ = ball_->AddComponent<ContactLog>();
    }

    GameObject* floor_ = nullptr;
    GameObject* zone_ = nullptr;
    GameObject* ball_ = nullptr;
    ContactLog* floorLog_ = nullptr;
    ContactLog* zoneLog_ = nullptr;
    ContactLog* ballLog_ = nullptr;
};

TEST_F(ContactReceiver2DTest, BallDroppedIntoTriggerIsReportedOnce) {
    RunFrames(180);

    EXPECT_NEAR(ball_->transform()->Position().y, 0.75f, 0.02f);  // resting on the floor, in the zone
    ASSERT_EQ(zoneLog_->Count(Heard::TriggerEnter), 1);
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerExit), 0);
    const Heard& enter = zoneLog_->heard.front();
    EXPECT_EQ(enter.kind, Heard::TriggerEnter);
    EXPECT_EQ(enter.other, "Ball");
    // Every later fixed step (one a frame) reports the ball still inside.
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerStay), 180 - enter.frame);

    // The ball hears the zone and the floor; the floor hears the ball.
    ASSERT_EQ(ballLog_->Count(Heard::TriggerEnter), 1);
    EXPECT_EQ(ballLog_->heard.front().other, "Zone");
    // Delivered after the Transform followed the body: the ball is already inside the zone (top 2.5).
    EXPECT_LT(ballLog_->heard.front().selfPosition.y, 2.5f + 0.25f);
    EXPECT_EQ(ballLog_->Count(Heard::CollisionEnter), 1);
    EXPECT_EQ(floorLog_->Count(Heard::CollisionEnter), 1);
    EXPECT_EQ(floorLog_->Count(Heard::TriggerEnter), 0);  // the floor and the zone are both static
}

TEST_F(ContactReceiver2DTest, CollisionEnterAndExitOnTheFloor) {
    RunFrames(120);
    ASSERT_EQ(ballLog_->Count(Heard::CollisionEnter), 1);
    EXPECT_EQ(ballLog_->Count(Heard::CollisionExit), 0);
    const Heard* landing = nullptr;
    for (const Heard& h : ballLog_->heard)
        if (h.kind == Heard::CollisionEnter) landing = &h;
    EXPECT_EQ(landing->other, "Floor");
    ASSERT_EQ(landing->contactCount, 1);
    EXPECT_NEAR(landing->contact.point.y, 0.5f, 0.02f);
    // The normal points from the floor towards the ball.
    EXPECT_NEAR(landing->contact.normal.x, 0.0f, 1e-4f);
    EXPECT_NEAR(landing->contact.normal.y, 1.0f, 1e-4f);
    EXPECT_GT(ballLog_->Count(Heard::CollisionStay), 0);

    // Thrown up, the ball leaves the floor (exit on both sides) and lands again (a second enter).
    ball_->GetComponent<Rigidbody2D>()->SetVelocity({0, 6});
    RunFrames(5);
    EXPECT_EQ(ballLog_->Count(Heard::CollisionExit), 1);
    EXPECT_EQ(floorLog_->Count(Heard::CollisionExit), 1);
    EXPECT_EQ(floorLog_->heard.back().other, "Ball");
    RunFrames(120);
    EXPECT_EQ(ballLog_->Count(Heard::CollisionEnter), 2);
    EXPECT_EQ(floorLog_->Count(Heard::CollisionEnter), 2);
}

TEST_F(ContactReceiver2DTest, CollisionNamesBothSides) {
    struct Seen {
        Collider2D* collider = nullptr;
        Collider2D* otherCollider = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        Rigidbody2D* otherRigidbody = nullptr;
        GameObject* gameObject = nullptr;
        Transform* transform = nullptr;
    };
    class Probe : public ComponentT<Probe>, public ContactReceiver2D {
      public:
        Seen* seen = nullptr;
        void OnCollisionEnter2D(const Collision2D& c) override {
            *seen = {c.collider(),       c.otherCollider(), c.rigidbody(),
                     c.otherRigidbody(), c.gameObject(),    c.transform()};
        }
    };
    Seen seen;
    ball_->AddComponent<Probe>()->seen = &seen;
    RunFrames(120);
    EXPECT_EQ(seen.collider, floor_->GetComponent<Collider2D>());
    EXPECT_EQ(seen.otherCollider, ball_->GetComponent<Collider2D>());
    EXPECT_EQ(seen.rigidbody, nullptr);  // the floor is static
    EXPECT_EQ(seen.otherRigidbody, ball_->GetComponent<Rigidbody2D>());
    EXPECT_EQ(seen.gameObject, floor_);
    EXPECT_EQ(seen.transform, floor_->transform());
}

struct LeaveCase {
    const char* name;
    void (*leave)(GameObject* ball);
    const char* otherInZoneExit;  // the ball, or null once it was destroyed
};

const LeaveCase kLeaveCases[] = {
    {"PoolReturn", [](GameObject* ball) { ball->SetActive(false); }, "Ball"},
    {"DestroyAtEndOfFrame", [](GameObject* ball) { Destroy(ball); }, "(null)"},
    {"DestroyNow", [](GameObject* ball) { DestroyImmediate(ball); }, "(null)"},
};

class LeaveFromHandler : public ContactReceiver2DTest, public ::testing::WithParamInterface<LeaveCase> {};

// The ball's own handler takes it out of the scene the moment it touches the zone: that is safe, the
// ball hears nothing more (its floor contact never starts), and the zone hears it leave after the next step.
TEST_P(LeaveFromHandler, IsSafeAndTheZoneHearsTheExit) {
    const auto leave = GetParam().leave;
    bool left = false;
    ballLog_->react = [&](ContactLog& log, const Heard& h) {
        if (h.kind != Heard::TriggerEnter || left) return;
        left = true;
        leave(log.gameObject());
    };
    log::Capture capture;
    RunFrames(180);
    ASSERT_TRUE(left);
    EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);
    ASSERT_EQ(zoneLog_->Count(Heard::TriggerEnter), 1);
    ASSERT_EQ(zoneLog_->Count(Heard::TriggerExit), 1);
    EXPECT_EQ(zoneLog_->heard.back().kind, Heard::TriggerExit);
    EXPECT_EQ(zoneLog_->heard.back().other, GetParam().otherInZoneExit);
    EXPECT_EQ(floorLog_->heard.size(), 0u);
    // Where the ball was when it left, queries find nothing (the zone is a trigger, which they skip).
    EXPECT_TRUE(Physics2D::OverlapCircleAll(Vec2{0, 2.5f}, 0.5f).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, LeaveFromHandler, ::testing::ValuesIn(kLeaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactReceiver2DTest, PooledBallComesBackAndIsReportedAgain) {
    ballLog_->react = [](ContactLog& log, const Heard& h) {
        if (h.kind == Heard::TriggerEnter) log.gameObject()->SetActive(false);
    };
    RunFrames(120);
    ASSERT_EQ(zoneLog_->Count(Heard::TriggerEnter), 1);
    ASSERT_EQ(zoneLog_->Count(Heard::TriggerExit), 1);

    // Taken from the pool: back on top, at rest, and falling into the zone again.
    auto* body = ball_->GetComponent<Rigidbody2D>();
    body->SetVelocity({0, 0});
    ball_->transform()->SetPosition({0, 6, 0});
    ball_->SetActive(true);
    RunFrames(120);
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerEnter), 2);
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerExit), 2);
    EXPECT_EQ(ballLog_->Count(Heard::TriggerEnter), 2);
}

// The ball's handler destroys the zone at once, while the zone's calls of the same step may still wait.
TEST_F(ContactReceiver2DTest, HandlerDestroyingTheOtherSideNow) {
    zoneLog_->react = [](ContactLog&, const Heard& h) {
        if (h.kind == Heard::TriggerEnter) GameObject::Create("spawned");  // handlers may build objects
    };
    ballLog_->react = [this](ContactLog&, const Heard& h) {
        if (h.kind == Heard::TriggerEnter) DestroyImmediate(zone_);
    };
    RunFrames(180);
    EXPECT_EQ(ballLog_->Count(Heard::TriggerEnter), 1);
    EXPECT_EQ(ballLog_->Count(Heard::TriggerStay), 0);
    // The zone was destroyed under the ball: the exit comes, naming nobody.
    ASSERT_EQ(ballLog_->Count(Heard::TriggerExit), 1);
    for (const Heard& h : ballLog_->heard)
        if (h.kind == Heard::TriggerExit) {
            EXPECT_EQ(h.other, "(null)");
        }
    EXPECT_EQ(ballLog_->Count(Heard::CollisionEnter), 1);  // the floor still catches it
}

TEST_F(ContactReceiver2DTest, DisabledColliderLeavesAndComesBack) {
    RunFrames(120);
    auto* ballCollider = ball_->GetComponent<Collider2D>();
    ballCollider->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerExit), 1);
    EXPECT_EQ(floorLog_->Count(Heard::CollisionExit), 1);
    // The ball no longer rests on anything; before it falls out of the zone, enabling it again puts it
    // back in touch.
    ballCollider->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerEnter), 2);
}

TEST_F(ContactReceiver2DTest, LayersThatDoNotCollideHearNothing) {
    Physics2D::SetLayerName(8, "ball");
    Physics2D::SetLayerName(9, "Border");
    Physics2D::SetLayerCollision("ball", "Border", false);
    ball_->SetLayer(8);
    floor_->SetLayer(9);
    RunFrames(120);
    EXPECT_EQ(ballLog_->Count(Heard::CollisionEnter), 0);
    EXPECT_EQ(floorLog_->heard.size(), 0u);
    EXPECT_LT(ball_->transform()->Position().y, -5.0f);  // fell through
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerEnter), 1);  // the zone is on Default, which still collides
    EXPECT_FALSE(Physics2D::GetLayerCollision(9, 8));
}

TEST_F(ContactReceiver2DTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    ballLog_->react = [](ContactLog&, const Heard& h) {
        if (h.kind == Heard::TriggerEnter) throw std::runtime_error("boom");
    };
    ContactLog* second = ball_->AddComponent<ContactLog>();
    log::Capture capture;
    RunFrames(120);
    EXPECT_TRUE(capture.HasPart("boom"));
    EXPECT_EQ(second->Count(Heard::TriggerEnter), 1);
    EXPECT_EQ(second->Count(Heard::CollisionEnter), 1);
}

TEST_F(ContactReceiver2DTest, AStepFromInsideAHandlerIsRefused) {
    ballLog_->react = [](ContactLog&, const Heard& h) {
        if (h.kind == Heard::TriggerEnter) Physics2D::Simulate(1.0f / 60.0f);
    };
    log::Capture capture;
    RunFrames(120);
    EXPECT_TRUE(capture.HasPart("from inside a contact handler"));
    EXPECT_EQ(zoneLog_->Count(Heard::TriggerEnter), 1);
}

}  // namespace
}  // namespace zeph::engine::test
