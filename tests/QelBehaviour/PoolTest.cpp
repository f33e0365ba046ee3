// The stack pool's delayed put and layout fill, and the two lifetime components that end a turn.

#include "BehaviourTest.h"
#include "QelBehaviour/BhvEasyPoolExt.h"
#include "QelBehaviour/BhvEasyRecycle.h"
#include "QelBehaviour/BhvLifeTime.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace zeph {
namespace {

using engine::GameObject;

// Fixture for the pool, recycle and lifetime tests; the ones that need a pool get it from
// MakePool, and several pass 0 so that IdleCount starts from nothing.
class Pool : public testing::BehaviourTest {
  protected:
    // A pool object whose only child is its template, filled at its start.
    BhvEasyPool* MakePool(int cache = 5) {
        GameObject* root = GameObject::Create("pool");
        // Kept inactive while it is built, so that the template child and initCacheSize are both
        // in place when SetActive(true) lets the pool start.
        root->SetActive(false);
        GameObject* tpl = GameObject::Create("Ball", root);
        // The unusual scale marks clones of this template: FillChild below looks for (2, 2, 2) on
        // the objects it added.
        tpl->transform()->SetLocalScale({2, 2, 2});
        auto* pool = root->AddComponent<BhvEasyPool>();
        pool->initCacheSize = cache;
        root->SetActive(true);
        return pool;
    }
};

// Calls Put twice on one object with no Get between. The second call must still switch the object
// off and bring it home, yet leave the idle count at 1.
TEST_F(Pool, PutOfAnIdleObjectRehomesItButNeverStacksItTwice) {
    BhvEasyPool* pool = MakePool(0);
    GameObject* obj = pool->Get();
    GameObject* elsewhere = GameObject::Create("holder");
    obj->transform()->SetParent(elsewhere->transform());
    pool->Put(obj);
    // Woken and moved by hand, not through Get, so the pool still holds the object as idle when
    // the second Put arrives.
    obj->SetActive(true);
    obj->transform()->SetParent(elsewhere->transform());
    pool->Put(obj);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(obj->transform()->Parent(), pool->transform());
    EXPECT_EQ(pool->IdleCount(), 1u);
    // Two takes give two objects, never the same one twice.
    GameObject* a = pool->Get();
    GameObject* b = pool->Get();
    EXPECT_NE(a, b);
}

// The template lives outside the pool here, so all three children of the root are clones:
// ChildCount equals IdleCount, and the template has not been moved in. The template is inactive,
// yet Get must hand out an active object under the template's own name.
TEST_F(Pool, InactivePoolGivenAnOutsideTemplateFillsWhenActivated) {
    GameObject* tpl = GameObject::Create("Tip", nullptr);
    tpl->SetActive(false);
    GameObject* root = GameObject::Create("pool");
    root->SetActive(false);
    auto* pool = root->AddComponent<BhvEasyPool>();
    pool->cloneObject = tpl;
    pool->initCacheSize = 3;
    root->SetActive(true);
    EXPECT_EQ(pool->IdleCount(), 3u);
    EXPECT_EQ(root->transform()->ChildCount(), 3);
    EXPECT_EQ(pool->cacheCount, 3);
    GameObject* got = pool->Get();
    EXPECT_EQ(got->Name(), "Tip");
    EXPECT_TRUE(got->ActiveSelf());
}

struct FillCase {
    int before;
    int maxCount;
};

class FillChild : public Pool, public ::testing::WithParamInterface<FillCase> {};

// Trace of {5, 3}: item0 to item2 stay in place, item3 and item4 go back to the pool, and two are
// idle. Trace of {1, 3}: item0 stays and two clones follow it.
TEST_P(FillChild, LayoutEndsWithExactlyMaxCountAndKeepsItsFirstChildren) {
    const FillCase c = GetParam();
    BhvEasyPool* pool = MakePool(0);
    GameObject* layout = GameObject::Create("layout");
    std::vector<GameObject*> original;
    for (int i = 0; i < c.before; ++i) {
        GameObject* child = pool->Get();
        // Renamed so that an original can be told from a clone added later, which still carries
        // the template's name "Ball".
        child->SetName("item" + std::to_string(i));
        child->transform()->SetParent(layout->transform(), false);
        original.push_back(child);
    }
    BhvEasyPoolExt::FillChild(*pool, layout->transform(), c.maxCount);
    ASSERT_EQ(layout->transform()->ChildCount(), c.maxCount);
    for (int i = 0; i < std::min(c.before, c.maxCount); ++i) {
        EXPECT_EQ(layout->transform()->GetChild(i)->gameObject(), original[static_cast<std::size_t>(i)]);
    }
    for (int i = c.maxCount; i < c.before; ++i) {
        GameObject* gone = original[static_cast<std::size_t>(i)];
        EXPECT_FALSE(gone->ActiveSelf());
        EXPECT_EQ(gone->transform()->Parent(), pool->transform());
    }
    for (int i = c.before; i < c.maxCount; ++i) {
        GameObject* added = layout->transform()->GetChild(i)->gameObject();
        EXPECT_EQ(added->Name(), "Ball");
        // Placed by its local values under the layout: the template's scale as a local scale.
        EXPECT_EQ(added->transform()->LocalScale(), (engine::Vec3{2, 2, 2}));
    }
    // The pool began empty and its objects were all handed out, so idle ones can only be the
    // surplus: 5 - 3 = 2, while 1 - 3 is held at 0.
    EXPECT_EQ(pool->IdleCount(), static_cast<std::size_t>(std::max(0, c.before - c.maxCount)));
}

// Shrinking, growing, already equal, filling an empty layout and emptying a filled one.
INSTANTIATE_TEST_SUITE_P(Counts, FillChild,
                         ::testing::Values(FillCase{5, 3}, FillCase{1, 3}, FillCase{3, 3}, FillCase{0, 2},
                                           FillCase{2, 0}));

TEST_F(Pool, FillChildWithoutALayoutLogsAndChangesNothing) {
    BhvEasyPool* pool = MakePool(2);
    // The capture has to exist before the call, or the error would go uncounted.
    engine::log::Capture capture;
    BhvEasyPoolExt::FillChild(*pool, nullptr, 3);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(pool->IdleCount(), 2u);
}

// The first half checks at 0.4 s and again at 0.6 s, either side of the 0.5 s delay. The second
// half cancels a pending put by switching the pool off.
TEST_F(Pool, DelayedPutWaitsItsTimeAndDiesWithThePool) {
    BhvEasyPool* pool = MakePool(0);
    GameObject* obj = pool->Get();
    BhvEasyPoolExt::Put(*pool, obj, 0.5f);
    Seconds(0.4);
    EXPECT_TRUE(obj->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 1u);

    GameObject* again = pool->Get();
    BhvEasyPoolExt::Put(*pool, again, 0.5f);
    // Switching straight back on must not revive the pending put; the 1.0 s that follows is twice
    // its delay, long enough for a surviving one to show.
    pool->gameObject()->SetActive(false);
    pool->gameObject()->SetActive(true);
    Seconds(1.0);
    EXPECT_TRUE(again->ActiveSelf()) << "a routine of a deactivated pool must not put";
}

TEST_F(Pool, RecycleReturnsToThePoolAboveAndCountsAfreshNextTurn) {
    BhvEasyPool* pool = MakePool(0);
    GameObject* obj = pool->Get();
    auto* recycle = obj->AddComponent<BhvEasyRecycle>();
    recycle->lifeTimeMax = 0.5f;
    // 0.45 s is just short of the 0.5 s life and 0.55 s just past it, which brackets the moment of
    // return.
    Seconds(0.45);
    EXPECT_TRUE(obj->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_FLOAT_EQ(recycle->lifeTime, 0.5f);

    // The pool holds one idle object, so Get must return that same one. Its second turn has to
    // last past 0.45 s again, which it could not if time from the first turn still counted.
    ASSERT_EQ(pool->Get(), obj);
    Seconds(0.45);
    EXPECT_TRUE(obj->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(obj->ActiveSelf());
}

// Zero life means no end for this component, so the first object is still active after 2 s. The
// second has no pool above it to return to, and is destroyed once its 0.2 s are over.
TEST_F(Pool, RecycleWithZeroLifeNeverEndsAndWithoutAPoolDestroys) {
    GameObject* forever = GameObject::Create("forever");
    forever->AddComponent<BhvEasyRecycle>()->lifeTimeMax = 0.0f;
    GameObject* loner = GameObject::Create("loner");
    auto* recycle = loner->AddComponent<BhvEasyRecycle>();
    recycle->ResetLifeTime(0.2f);
    // Handles are used because a raw pointer to a destroyed object could not be tested; a handle
    // turns false instead.
    const engine::Handle<GameObject> foreverHandle(forever);
    const engine::Handle<GameObject> lonerHandle(loner);
    Seconds(2.0);
    EXPECT_TRUE(foreverHandle);
    EXPECT_TRUE(foreverHandle->ActiveSelf());
    EXPECT_FALSE(lonerHandle);
}

// Hide mode keeps the object, so it can be shown again. The event count stays at 1 through a
// further second of being hidden, and reaches 2 only after a second showing of about 0.5 s.
TEST_F(Pool, LifeTimeHideModeHidesOncePerShowingAndRaisesItsEvent) {
    GameObject* obj = GameObject::Create("toast");
    auto* life = obj->AddComponent<BhvLifeTime>();
    life->lifeTimeMax = 0.5f;
    life->destoryMode = BhvLifeTime::DestoryMode::Hide;
    int ended = 0;
    life->onLifeTimeEnd.AddListener([&] { ++ended; });
    Seconds(1.0);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(ended, 1);
    Seconds(1.0);
    EXPECT_EQ(ended, 1);
    obj->SetActive(true);
    Seconds(0.45);
    EXPECT_TRUE(obj->ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(ended, 2);
}

// Unlike BhvEasyRecycle, a zero maximum here ends the object instead of sparing it: it survives
// the first frame and is destroyed in the second, with destoryMode left at its default.
TEST_F(Pool, LifeTimeOfZeroEndsInTheSecondFrame) {
    GameObject* obj = GameObject::Create("flash");
    obj->AddComponent<BhvLifeTime>()->lifeTimeMax = 0.0f;
    const engine::Handle<GameObject> handle(obj);
    Frames(1);
    EXPECT_TRUE(handle);
    Frames(1);
    EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace zeph
