/*
 * Drops a ball through a trigger zone onto a floor and checks which contact events each body
 * hears, in which step and in what order. The fixture gives each body a callback that appends to
 * its own list, stamped with the step number, and the tests count entries by phase and kind.
 * Events are delivered after the simulation step has finished, which lets handlers create, move,
 * park and destroy bodies. Some tests replace a recorder with such a handler. Contacts ended
 * between steps are reported with the next step.
 */
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace zeph::engine {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// Keeps a copy of the event with the step that delivered it, so timing can be checked after the
// run.
struct Recorded {
    ContactEvent event;
    int step;
};

// A ball above a static floor that sits inside a box trigger; each body records its events.
class ContactEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The floor's top is at 0.5 and the zone spans y from 0.5 to 2.5. The falling ball
        // therefore enters the zone first and comes to rest inside it with its centre at 0.5 +
        // 0.25 = 0.75.
        floor_ = world_.CreateBody({.type = BodyType::Static, .position = {0, 0}});
        floorCollider_ = world_.AddCollider(floor_, ColliderDef::Box({10, 1}));
        zone_ = world_.CreateBody({.type = BodyType::Static, .position = {0, 1.5f}});
        ColliderDef zoneDef = ColliderDef::Box({4, 2});
        zoneDef.isTrigger = true;
        zoneCollider_ = world_.AddCollider(zone_, zoneDef);
        ball_ = world_.CreateBody({.type = BodyType::Dynamic, .position = {0, 6}});
        ballCollider_ = world_.AddCollider(ball_, ColliderDef::Circle(0.25f));
        Record(floor_, floorEvents_);
        Record(zone_, zoneEvents_);
        Record(ball_, ballEvents_);
    }

    void Record(BodyHandle body, std::vector<Recorded>& into) {
        // The list is held by reference and must outlive every step that can still deliver to this
        // body.
        world_.SetContactCallback(body, [this, &into](const ContactEvent& e) { into.push_back({e, step_}); });
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Counted up before the step, so events carry the number of the step that caused them,
            // starting at 1. The count goes on across several calls of Run.
            ++step_;
            world_.Step(kStep);
        }
    }

    static int Count(const std::vector<Recorded>& events, ContactPhase phase, bool trigger) {
        int n = 0;
        // Adds 1 for each match; trigger and solid contacts are counted apart because the ball
        // hears both.
        for (const Recorded& r : events) n += r.event.phase == phase && r.event.isTrigger == trigger;
        return n;
    }

    PhysicsWorld world_;
    BodyHandle floor_, zone_, ball_;
    ColliderHandle floorCollider_, zoneCollider_, ballCollider_;
    std::vector<Recorded> floorEvents_, zoneEvents_, ballEvents_;
    int step_ = 0;
};

TEST_F(ContactEventsTest, BallDroppedIntoTriggerIsReportedOnceAndStays) {
    Run(180);
    EXPECT_NEAR(world_.GetPosition(ball_).y, 0.75f, 0.02f);  // resting on the floor, inside the zone

    ASSERT_EQ(Count(zoneEvents_, ContactPhase::Enter, true), 1);
    EXPECT_EQ(Count(zoneEvents_, ContactPhase::Exit, true), 0);
    // An event is told from the listener's side: collider and body are the zone's own, the other
    // pair is the ball's.
    const ContactEvent& enter = zoneEvents_.front().event;
    EXPECT_EQ(enter.phase, ContactPhase::Enter);
    EXPECT_EQ(enter.collider, zoneCollider_);
    EXPECT_EQ(enter.body, zone_);
    EXPECT_EQ(enter.otherCollider, ballCollider_);
    EXPECT_EQ(enter.otherBody, ball_);
    // Every later step reports the ball still inside.
    const int enterStep = zoneEvents_.front().step;
    // If the enter came in step 50, steps 51 to 180 would each bring one stay, 130 in all. The
    // ball must go on being reported after it has come to rest.
    EXPECT_EQ(Count(zoneEvents_, ContactPhase::Stay, true), 180 - enterStep);

    EXPECT_EQ(Count(ballEvents_, ContactPhase::Enter, true), 1);
    ASSERT_EQ(Count(ballEvents_, ContactPhase::Enter, false), 1);
    ASSERT_EQ(Count(floorEvents_, ContactPhase::Enter, false), 1);
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Exit, false), 0);
    for (const Recorded& r : ballEvents_) {
        // Leaves only the solid enter, the landing on the floor.
        if (r.event.phase != ContactPhase::Enter || r.event.isTrigger) continue;
        EXPECT_EQ(r.event.otherBody, floor_);
        EXPECT_NEAR(r.event.normal.x, 0.0f, 1e-4f);  // from the ball down into the floor
        EXPECT_NEAR(r.event.normal.y, -1.0f, 1e-4f);
        EXPECT_NEAR(r.event.point.y, 0.5f, 0.02f);
        // The zone lies above the floor, so the landing must come in a later step than the zone's
        // enter.
        EXPECT_GT(r.step, enterStep);
    }
    for (const Recorded& r : floorEvents_) {
        if (r.event.phase == ContactPhase::Enter) {
            // The floor hears the same contact with the normal turned round, from itself up
            // towards the ball.
            EXPECT_NEAR(r.event.normal.y, 1.0f, 1e-4f);
        }
    }
}

TEST_F(ContactEventsTest, EventsArriveAfterTheStepWithTheWorldUnlocked) {
    log::Capture capture;
    b2Vec2 seenInHandler{0, 0};
    BodyHandle madeInHandler;
    // Takes the place of the fixture's recorder for the zone.
    world_.SetContactCallback(zone_, [&](const ContactEvent& e) {
        if (e.phase != ContactPhase::Enter) return;
        seenInHandler = world_.GetPosition(e.otherBody);
        // Box2D refuses to create or move bodies while it steps.
        madeInHandler = world_.CreateBody({.type = BodyType::Static, .position = {20, 0}});
        world_.SetPosition(madeInHandler, {30, 0});
    });
    int steps = 0;
    // Ends right after the step whose handler made the body, so the ball has not moved since the
    // handler looked at it. The limit keeps a missing event from looping forever.
    while (!world_.IsValid(madeInHandler) && steps < 120) {
        world_.Step(kStep);
        ++steps;
    }
    ASSERT_TRUE(world_.IsValid(madeInHandler));
    // A refused creation or move would have left a warning.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(world_.GetPosition(madeInHandler).x, 30.0f);
    // The handler saw the ball exactly where the finished step left it, inside the zone.
    EXPECT_EQ(seenInHandler.x, world_.GetPosition(ball_).x);
    EXPECT_EQ(seenInHandler.y, world_.GetPosition(ball_).y);
    // The highest centre at which the ball can touch the zone: its top at 2.5 plus the ball's
    // radius.
    EXPECT_LT(seenInHandler.y, 2.5f + 0.25f);
}

TEST_F(ContactEventsTest, PassingThroughATriggerEntersAndExitsOnce) {
    // With no floor the ball falls out through the bottom of the zone.
    world_.DestroyBody(floor_);
    Run(120);
    ASSERT_EQ(Count(zoneEvents_, ContactPhase::Enter, true), 1);
    ASSERT_EQ(Count(zoneEvents_, ContactPhase::Exit, true), 1);
    EXPECT_EQ(zoneEvents_.front().event.phase, ContactPhase::Enter);
    EXPECT_EQ(zoneEvents_.back().event.phase, ContactPhase::Exit);
    // Whatever lies between the first and the last event must be a stay, hence the size less two.
    EXPECT_EQ(Count(zoneEvents_, ContactPhase::Stay, true), static_cast<int>(zoneEvents_.size()) - 2);
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Exit, true), 1);
}

// There is no delivery outside a step, so the exit waits for the next one. The handle goes bad at
// once.
TEST_F(ContactEventsTest, DestroyingABodyOutsideAStepReportsExitAfterTheNextStep) {
    Run(180);
    zoneEvents_.clear();
    world_.DestroyBody(ball_);
    EXPECT_TRUE(zoneEvents_.empty());
    EXPECT_FALSE(world_.IsValid(ballCollider_));
    Run(1);
    ASSERT_EQ(zoneEvents_.size(), 1u);
    EXPECT_EQ(zoneEvents_[0].event.phase, ContactPhase::Exit);
    // The event still names the destroyed collider, so a listener can match it with the enter it
    // heard, but can no longer look it up.
    EXPECT_EQ(zoneEvents_[0].event.otherCollider, ballCollider_);
    EXPECT_FALSE(world_.IsValid(zoneEvents_[0].event.otherCollider));
    // The exit must not be repeated in later steps.
    Run(5);
    EXPECT_EQ(zoneEvents_.size(), 1u);
}

// Self and other are meant from the ball's side, since its handler is the one that acts.
enum class HandlerAction { DestroySelf, DestroyOther, ParkSelf, DestroyBoth };

const char* Name(HandlerAction action) {
    switch (action) {
        case HandlerAction::DestroySelf:
            return "DestroySelf";
        case HandlerAction::DestroyOther:
            return "DestroyOther";
        case HandlerAction::ParkSelf:
            return "ParkSelf";
        case HandlerAction::DestroyBoth:
            return "DestroyBoth";
    }
    return "";
}

// (action, whether the ball's collider comes first in the pair and so hears the event before the zone)
class ContactHandlerChangesWorld : public ContactEventsTest,
                                   public ::testing::WithParamInterface<std::tuple<HandlerAction, bool>> {};

// The ball's handler acts on the trigger enter, before or after the zone has heard the same event; run
// under the sanitizers.
TEST_P(ContactHandlerChangesWorld, IsSafeAndEndsThePair) {
    // The fixture's floor and ball go first: without a floor the zone is the ball's only contact,
    // and the freed slots decide where the new ball lands.
    const auto [action, ballFirst] = GetParam();
    world_.DestroyBody(floor_);
    world_.DestroyBody(ball_);
    // Freed collider slots are reused last-freed first: a placeholder takes the ball's old slot so the new
    // ball gets the floor's, below the zone's.
    if (ballFirst) {
        // Placed at x = 50, out of the ball's way, so it takes up a slot without causing events.
        world_.AddCollider(world_.CreateBody({.type = BodyType::Static, .position = {50, 0}}),
                           ColliderDef::Circle(1.0f));
    }
    ball_ = world_.CreateBody({.type = BodyType::Dynamic, .position = {0, 6}});
    ballCollider_ = world_.AddCollider(ball_, ColliderDef::Circle(0.25f));
    // The whole case depends on this order of slots, so a change in how they are reused fails here
    // and not in some confusing way later.
    ASSERT_EQ(ballCollider_.index < zoneCollider_.index, ballFirst);

    int ballCalls = 0;
    int actionsDone = 0;
    // The callable may remove the body it is registered on, so the world has to keep it alive
    // until it returns. Its own copy of the action is stored in it.
    world_.SetContactCallback(ball_, [&, action = action](const ContactEvent& e) {
        ++ballCalls;
        if (e.phase != ContactPhase::Enter || !e.isTrigger) return;
        switch (action) {
            case HandlerAction::DestroySelf:
                world_.DestroyBody(e.body);
                break;
            case HandlerAction::DestroyOther:
                world_.DestroyBody(e.otherBody);
                break;
            case HandlerAction::ParkSelf:
                world_.SetSimulated(e.body, false);
                break;
            case HandlerAction::DestroyBoth:
                world_.DestroyBody(e.otherBody);
                // Reads the event after the other body has gone, so the event must not depend on
                // either body still existing.
                world_.DestroyBody(e.body);
                break;
        }
        ++actionsDone;  // the handler's own state is still there after it destroyed its body
    });
    Run(120);
    const bool ballKept = action == HandlerAction::DestroyOther || action == HandlerAction::ParkSelf;
    const bool zoneKept = action == HandlerAction::DestroySelf || action == HandlerAction::ParkSelf;
    // When the ball destroys the zone or parks itself, it hears the enter and then the exit, 2
    // calls. A ball that destroyed itself hears nothing more.
    EXPECT_EQ(ballCalls, ballKept ? 2 : 1);  // a kept ball also hears the exit
    EXPECT_EQ(actionsDone, 1);
    EXPECT_EQ(world_.IsValid(ball_), ballKept);
    EXPECT_EQ(world_.IsValid(zone_), zoneKept);
    if (zoneKept) {
        // The zone hears the enter and then the exit, in the same delivery, nothing between.
        ASSERT_EQ(zoneEvents_.size(), 2u);
        EXPECT_EQ(zoneEvents_[0].event.phase, ContactPhase::Enter);
        EXPECT_EQ(zoneEvents_[1].event.phase, ContactPhase::Exit);
        EXPECT_EQ(zoneEvents_[0].step, zoneEvents_[1].step);
    }
    // A parked body must not go on falling.
    if (action == HandlerAction::ParkSelf) {
        const b2Vec2 parked = world_.GetPosition(ball_);
        Run(10);
        EXPECT_EQ(world_.GetPosition(ball_).y, parked.y);
    }
}

// Four actions in two orders make eight tests, with names such as ParkSelfZoneFirst.
INSTANTIATE_TEST_SUITE_P(
    Actions, ContactHandlerChangesWorld,
    ::testing::Combine(::testing::Values(HandlerAction::DestroySelf, HandlerAction::DestroyOther,
                                         HandlerAction::ParkSelf, HandlerAction::DestroyBoth),
                       ::testing::Bool()),
    [](const auto& info) {
        return std::string(Name(std::get<0>(info.param))) +
               (std::get<1>(info.param) ? "BallFirst" : "ZoneFirst");
    });

TEST_F(ContactEventsTest, AStepInsideAHandlerIsRefused) {
    log::Capture capture;
    // The handler asks for a step on every event, stays included; if that were granted, deliveries
    // would nest inside each other.
    world_.SetContactCallback(zone_, [&](const ContactEvent&) { world_.Step(kStep); });
    Run(120);
    EXPECT_TRUE(capture.HasPart("Step from inside a contact handler"));
    // The refused steps must not disturb the outer one, so the ball still hears a single enter.
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Enter, true), 1);
}

// Two separate ways to prevent contact: the layer matrix for the floor and disabling for the zone.
// Neither may leave any event.
TEST_F(ContactEventsTest, LayerMatrixAndDisabledCollidersLetTheBallFallThrough) {
    world_.SetLayerName(1, "Ball");
    world_.SetLayerName(2, "Floor");
    world_.SetLayer(ballCollider_, 1);
    world_.SetLayer(floorCollider_, 2);
    world_.SetLayerCollision(1, 2, false);
    world_.SetEnabled(zoneCollider_, false);
    Run(90);
    // The floor's underside is at -0.5, so the ball is clear of it.
    EXPECT_LT(world_.GetPosition(ball_).y, -1.0f);
    EXPECT_TRUE(ballEvents_.empty());
    EXPECT_TRUE(world_.Layers().Collide(1, 1));
    // Set as (1, 2) and asked as (2, 1): the matrix must be symmetric.
    EXPECT_FALSE(world_.Layers().Collide(2, 1));
}

// The ball starts at rest in both contacts. Each must end with one exit and no further stay.
TEST_F(ContactEventsTest, DisablingCollidersEndsTheirContactsAtTheNextStep) {
    Run(180);
    ballEvents_.clear();
    world_.SetEnabled(zoneCollider_, false);
    world_.SetEnabled(floorCollider_, false);
    Run(1);
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Exit, true), 1);
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Exit, false), 1);
    EXPECT_EQ(Count(ballEvents_, ContactPhase::Stay, true) + Count(ballEvents_, ContactPhase::Stay, false),
              0);
    Run(30);
    // The ball had settled at 0.75, so losing its support has to set it moving again.
    EXPECT_LT(world_.GetPosition(ball_).y, 0.0f);
}

// Contacts are counted per pair of colliders, not per segment. In this V the ball settles with its
// centre about 0.35 above the tip, touching both sides.
TEST_F(ContactEventsTest, ChainSegmentsTouchingAtOnceAreOnePair) {
    // A ball resting in a V of two chain segments touches both at once.
    world_.DestroyBody(floor_);
    const BodyHandle vee = world_.CreateBody({.type = BodyType::Static});
    world_.AddCollider(vee, ColliderDef::Chain({{-2, 2}, {0, 0}, {2, 2}}));
    std::vector<Recorded> veeEvents;
    Record(vee, veeEvents);
    Run(240);
    EXPECT_EQ(Count(veeEvents, ContactPhase::Enter, false), 1);
    EXPECT_EQ(Count(veeEvents, ContactPhase::Exit, false), 0);
    world_.DestroyBody(ball_);
    Run(1);
    // One exit for the pair, although two segments were touched.
    EXPECT_EQ(Count(veeEvents, ContactPhase::Exit, false), 1);
}

}  // namespace
}  // namespace zeph::engine
