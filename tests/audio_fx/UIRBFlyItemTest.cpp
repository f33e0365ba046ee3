// Flying rewards: scatter angles, the flight and its callbacks, the spare copies and the canvas scale.

#include "AudioFxFixture.h"
#include "audio_fx/RpCanvasSource.h"
#include "audio_fx/UIRBFlyItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>
#include <map>

namespace zeph::testing {
namespace {

using engine::GameObject;
using engine::Vec3;
using SpawnType = UIRBFlyItem::SpawnType;
using MoveType = UIRBFlyItem::MoveType;

// Runs an emitter through real player-loop frames and judges it by its callbacks, its spare list
// and the positions of the copies it hands out. The fixture installs a canvas of scale 2 before a
// test builds its emitter; the test then calls Emit and steps the frames, 60 to the second, until
// the scatter, flight, rest and shrink have run. The canvas is reached through one static pointer,
// so it has to be set before the emitter wakes and cleared before the fixture dies.
struct TestCanvas : RpCanvasSource {
    float factor = 2;
    [[nodiscard]] float CanvasScaleFactor() const override { return factor; }
};

class UIRBFlyItemTest : public AudioFxFixture {
  protected:
    void SetUp() override {
        AudioFxFixture::SetUp();
        RpCanvasSource::SetInstance(&canvas_);
    }
    void TearDown() override {
        // The static pointer refers to a member of this fixture; left set, it would dangle once
        // the test object is gone.
        RpCanvasSource::SetInstance(nullptr);
        AudioFxFixture::TearDown();
    }

    // An emitter whose first child, a coin of scale (0.5, 0.5, 1), is the template.
    UIRBFlyItem* MakeEmitter(bool pool, SpawnType spawn, MoveType move) {
        auto* go = GameObject::Create("uiRBFlyItem");
        // Kept inactive while it is put together: waking fills the spare list according to isPool
        // and from the first child, so both must be in place before SetActive(true).
        go->SetActive(false);
        auto* coin = GameObject::Create("coin", go);
        coin->transform()->SetLocalScale({0.5f, 0.5f, 1});
        auto* fly = go->AddComponent<UIRBFlyItem>();
        fly->isPool = pool;
        fly->spawnType = spawn;
        fly->moveType = move;
        go->SetActive(true);
        return fly;
    }

    TestCanvas canvas_;
};

TEST_F(UIRBFlyItemTest, ScatterKindsSpreadCopiesOverTheirArcs) {
    struct Case {
        SpawnType spawn;
        std::vector<float> degrees;
    };
    // Four copies split a full turn into steps of 360 / 4 = 90 degrees, or a quarter turn into
    // steps of 90 / 4 = 22.5. The far end of the arc gets no copy, hence 270 and 67.5 as the last
    // angles.
    const Case cases[] = {{SpawnType::Explode, {0, 90, 180, 270}}, {SpawnType::Drop, {0, 22.5f, 45, 67.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.spawn));
        UIRBFlyItem* fly = MakeEmitter(true, c.spawn, MoveType::Liner);
        // With no gap between copies all four are placed inside the Emit call, which the size
        // check relies on, as no frame has run by then.
        fly->emitTime = 0;
        // Equal bounds leave a single possible radius, so the distance can be checked as well as
        // the angle.
        fly->radiusMin = fly->radiusMax = 100;
        const Vec3 start{500, 500, 0};
        std::vector<engine::Handle<GameObject>> copies;
        fly->Emit(start, {500, 2000, 0}, 4, 1,
                  [&](GameObject* copy, int, int) { copies.emplace_back(copy); });
        ASSERT_EQ(copies.size(), 4u);
        // The rest between the scatter and the flight (at least 0.3 s) shows where each copy landed.
        std::map<std::size_t, Vec3> rest;
        std::vector<Vec3> last(4, start);
        for (int frame = 0; frame < 60 && rest.size() < 4; ++frame) {
            Frames(1);
            for (std::size_t i = 0; i < 4; ++i) {
                const Vec3 p = copies[i]->transform()->Position();
                // A copy has landed when two frames in a row show it at the same place. One still
                // waiting at the start is also motionless, so the start itself is excluded; only
                // the first rest is kept, not the later one at the target.
                if (!rest.contains(i) && p == last[i] && p != start) rest[i] = p;
                last[i] = p;
            }
        }
        ASSERT_EQ(rest.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 d = rest[i] - start;
            EXPECT_NEAR(d.Magnitude(), 100, 1e-2) << i;
            float angle = std::atan2(d.y, d.x) * 180 / 3.14159265f;
            // atan2 gives -90 for the copy at 270 degrees, and adding 360 restores it. The bound
            // is -1 and not 0 so that rounding just under zero stays near 0 instead of becoming
            // almost 360.
            if (angle < -1) angle += 360;
            EXPECT_NEAR(angle, c.degrees[i], 1e-2) << i;
        }
        engine::PlayerLoop::Shutdown();
    }
}

TEST_F(UIRBFlyItemTest, BurstFliesEveryCopyAndCallsBackPerCopyAndOnceForAll) {
    UIRBFlyItem* fly = MakeEmitter(true, SpawnType::Liner, MoveType::Liner);
    ASSERT_EQ(fly->freeItems.size(), 5u);
    const Vec3 target{300, 2200, 0};
    std::vector<int> emitted;
    std::vector<Vec3> emitScales;
    std::vector<GameObject*> arrived;
    std::vector<Vec3> arrivedAt;
    std::vector<GameObject*> allDone;
    int firstArrivalFrame = -1;
    fly->onActEnd = [&](GameObject* copy) {
        arrived.push_back(copy);
        // The position is read inside the callback, because afterwards the copy goes back to the
        // spares.
        arrivedAt.push_back(copy->transform()->Position());
    };
    fly->onAllActEnd = [&](GameObject* copy) { allDone.push_back(copy); };
    fly->Emit({540, 1200, 0}, target, 5, 1, [&](GameObject* copy, int index, int count) {
        emitted.push_back(index);
        EXPECT_EQ(count, 5);
        emitScales.push_back(copy->transform()->LocalScale());
    });
    EXPECT_EQ(emitted, (std::vector<int>{0}));  // the others follow emitTime apart
    // The fifth copy sets out 4 × 0.05 = 0.2 s after the first, so arrivals run from about frame
    // 117 to 129 and 150 frames cover them all.
    for (int frame = 1; frame <= 150; ++frame) {
        Frames(1);
        if (firstArrivalFrame < 0 && !arrived.empty()) firstArrivalFrame = frame;
    }
    EXPECT_EQ(emitted, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const Vec3& s : emitScales) EXPECT_EQ(s, (Vec3{1, 1, 2}));  // template scale × canvas factor
    // Motion starts emitTime after placing; the copy then needs 1 + 0.3 to arrive, rests, shrinks: 1.9 s.
    EXPECT_NEAR(firstArrivalFrame, (0.05 + 1.9) * 60, 2);
    ASSERT_EQ(arrived.size(), 5u);
    for (const Vec3& p : arrivedAt) EXPECT_EQ(p, target);
    ASSERT_EQ(allDone.size(), 1u);
    EXPECT_EQ(allDone[0], arrived.back());
    EXPECT_EQ(fly->freeItems.size(), 5u);
    for (const auto& spare : fly->freeItems) {
        EXPECT_FALSE(spare->ActiveSelf());
        // The flight ends with a shrink, so a spare must have its full scale back before it is
        // reused, or the next burst would start with shrunken copies.
        EXPECT_EQ(spare->transform()->LocalScale(), (Vec3{1, 1, 2}));
    }
}

TEST_F(UIRBFlyItemTest, TwoBurstsInFlightEachEndWithTheirOwnCall) {
    UIRBFlyItem* fly = MakeEmitter(true, SpawnType::Explode, MoveType::JumpTo);
    int allDone = 0;
    fly->onAllActEnd = [&](GameObject*) { ++allDone; };
    fly->Emit({0, 0, 0}, {0, 800, 0}, 3, 0.8f, nullptr);
    // Ten frames are enough to place all three copies (0.1 s) but not to land one, so the bursts
    // overlap: 3 of the 5 spares are out and the second burst finds only 2 for its 4 copies.
    Frames(10);
    fly->Emit({0, 800, 0}, 4, 0);  // the stored 3 would be used for 0; 4 is asked here
    Frames(200);
    EXPECT_EQ(allDone, 2);
    EXPECT_EQ(fly->freeItems.size(), 7u);  // 5 made at the start, 2 more for the second burst
}

TEST_F(UIRBFlyItemTest, ZeroCountAndDurationReuseTheLastBurstSettings) {
    UIRBFlyItem* fly = MakeEmitter(true, SpawnType::Liner, MoveType::Liner);
    int arrived = 0;
    fly->onActEnd = [&](GameObject*) { ++arrived; };
    fly->Emit({0, 0, 0}, {100, 100, 0}, 6, 1.2f, nullptr);
    Frames(200);
    ASSERT_EQ(arrived, 6);
    arrived = 0;
    int firstFrame = -1;
    fly->Emit({200, 200, 0}, 0, 0);
    for (int frame = 1; frame <= 200; ++frame) {
        Frames(1);
        if (firstFrame < 0 && arrived > 0) firstFrame = frame;
    }
    EXPECT_EQ(arrived, 6);
    // Placed, then 0.3 s pause, 1.2 s flight, 0.3 s rest and 0.3 s shrink.
    EXPECT_NEAR(firstFrame, (0.05 + 0.3 + 1.2 + 0.3 + 0.3) * 60, 2);
}

TEST_F(UIRBFlyItemTest, WithoutTheRedBagCanvasCopiesKeepTheTemplateScale) {
    // Cleared before the emitter is built, so the spares made on waking find no canvas either.
    RpCanvasSource::SetInstance(nullptr);
    UIRBFlyItem* fly = MakeEmitter(true, SpawnType::Liner, MoveType::Liner);
    // Capturing starts after the emitter has woken, so the message has to come from TakeItem
    // itself.
    engine::log::Capture capture;
    GameObject* copy = fly->TakeItem();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_TRUE(capture.HasPart("no red-bag controller canvas"));
}

TEST_F(UIRBFlyItemTest, InactiveEmitterEmitsNothingButTakesItsStart) {
    UIRBFlyItem* fly = MakeEmitter(true, SpawnType::Liner, MoveType::Liner);
    fly->transform()->SetPosition({7, 8, 0});
    fly->gameObject()->SetActive(false);
    int emitted = 0;
    fly->Emit({0, 0, 0}, {1, 1, 0}, 3, 1, [&](GameObject*, int, int) { ++emitted; });
    fly->Emit(3, 1);
    Frames(30);
    EXPECT_EQ(emitted, 0);
    // The first call passed (0, 0, 0), so this value is the emitter's own position, stored by the
    // call without points even though nothing is emitted.
    EXPECT_EQ(fly->startPosition, (Vec3{7, 8, 0}));
    EXPECT_EQ(fly->freeItems.size(), 5u);
}

TEST_F(UIRBFlyItemTest, NonPoolingEmitterGoesWithItsFirstArrival) {
    UIRBFlyItem* fly = MakeEmitter(false, SpawnType::Liner, MoveType::Liner);
    EXPECT_TRUE(fly->freeItems.empty());
    // The handle turns false when the object is destroyed; the raw fly pointer must not be touched
    // after the frames below.
    const engine::Handle<GameObject> emitter(fly->gameObject());
    int arrived = 0;
    int allDone = 0;
    fly->onActEnd = [&](GameObject*) { ++arrived; };
    fly->onAllActEnd = [&](GameObject*) { ++allDone; };
    fly->Emit({0, 0, 0}, {10, 10, 0}, 4, 1, nullptr);
    Frames(300);
    EXPECT_FALSE(emitter);
    // Four copies set out, but the first arrival takes the emitter with it. The other three never
    // report, so the burst is never complete and the final callback stays silent.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(allDone, 0);
}

}  // namespace
}  // namespace zeph::testing
