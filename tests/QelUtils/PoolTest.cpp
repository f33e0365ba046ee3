/*
 * Exercises the object pools against a live test scene: pools that clone a child template, a
 * registry that finds such pools by name, groups that create pools on demand, named pools with
 * growth modes and their manager, and a list pool. The tests take objects, put them back and then
 * compare idle counts, active flags and transforms. Where an object is expected to be destroyed or
 * spared, a handle is checked after Frames(), because destruction is not complete until frames
 * have run. Expected log lines are read through a Capture that must exist before the call that
 * logs.
 */
#include "QelUtils/pools/BhvEasyPool.h"
#include "QelUtils/pools/EasyPoolGroup.h"
#include "QelUtils/pools/EasyPoolMgr.h"
#include "QelUtils/pools/NamedObjectPool.h"
#include "QelUtils/pools/ObjectListPool.h"
#include "QelUtils/pools/PoolManager.h"
#include "QelUtils/pools/PoolObject.h"
#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <string>
#include <vector>

namespace zeph {
namespace {

using engine::GameObject;
using engine::Vec3;

// Counts the pool hooks it receives.
class Recycled : public engine::ComponentT<Recycled>, public IPoolRecycle {
  public:
    // Plain counters, so a test can tell a repeated hook call from a single one.
    void OnRecycleGet() override { ++gets; }
    void OnRecyclePut() override { ++puts; }
    int gets = 0;
    int puts = 0;
};

// Fixture for tests that build their pools by hand; the groups and named pools extend it with a
// ready template.
class Pools : public testing::SceneTest {
  protected:
    // An active pool object with its template as first child and `extra` further children.
    static BhvEasyPool* PoolWithChildTemplate(const std::string& name, int extra, int initCacheSize,
                                              engine::Transform* parent = nullptr) {
        // The object stays inactive while it is being built. Activating it at the end triggers the
        // start fill, which by then must see the children and initCacheSize; with an active object
        // the fill could run before the size is set.
        auto* go = GameObject::Create(name, parent);
        go->SetActive(false);
        auto* tpl = GameObject::Create("Tip", go);
        // Scale and position differ from a new object's defaults, so a clone that was not placed
        // like the template shows up in a comparison.
        tpl->transform()->SetLocalScale({2, 2, 2});
        tpl->transform()->SetLocalPosition({1, 2, 3});
        tpl->AddComponent<Recycled>();
        for (int i = 0; i < extra; ++i) GameObject::Create("extra" + std::to_string(i), go);
        auto* pool = go->AddComponent<BhvEasyPool>();
        pool->initCacheSize = initCacheSize;
        go->SetActive(true);
        return pool;
    }
};

// The fill decision compares the number of children, template included, with initCacheSize. With 2
// extras there are 3 children, which is below 5, so 5 clones are added and 8 children result. With
// 5 extras there are already 6 children, so nothing is made.
TEST_F(Pools, StartFillCountsTheChildrenAndMakesTheWholeSize) {
    struct Case {
        int extraChildren;
        int initCacheSize;
        std::size_t idle;
        int children;
    };
    const Case cases[] = {
        {0, 5, 5, 6},  // the template alone: 5 clones beside it
        {2, 5, 5, 8},  // the whole size, not what is missing
        {5, 5, 0, 6},  // more children than the size: no fill
        {0, 0, 0, 1},  // a size below 1: no fill
    };
    for (const Case& c : cases) {
        BhvEasyPool* pool = PoolWithChildTemplate("P", c.extraChildren, c.initCacheSize);
        EXPECT_EQ(pool->IdleCount(), c.idle) << c.extraChildren << "/" << c.initCacheSize;
        EXPECT_EQ(pool->transform()->ChildCount(), c.children) << c.extraChildren << "/" << c.initCacheSize;
        // The template is hidden whether or not a fill took place.
        EXPECT_FALSE(pool->cloneObject->ActiveSelf());
        // After a fill, cacheCount equals the child count, so it includes the template and any
        // extra children, not just the clones. It is left unchecked for the cases without a fill.
        if (c.idle > 0) {
            EXPECT_EQ(pool->cacheCount, c.children);
        }
    }
}

// With a size of 1 the start fill leaves one idle clone, so the first Get reuses it and the later
// Get on an empty stack has to clone.
TEST_F(Pools, TakenPutTakenIsOneObjectPlacedLikeTheTemplate) {
    BhvEasyPool* pool = PoolWithChildTemplate("P", 0, 1);
    GameObject* a = pool->Get();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Name(), "Tip");
    EXPECT_EQ(a->GetComponent<Recycled>()->gets, 1);
    // Moves and scales the clone away from the template's values, so the checks after the next Get
    // prove that taking resets them.
    a->transform()->SetPosition({50, 50, 0});
    a->transform()->SetLocalScale({7, 7, 7});
    pool->Put(a);
    pool->Put(a);  // a second put re-parents and hides, but stacks it once
    EXPECT_EQ(pool->IdleCount(), 1u);
    EXPECT_FALSE(a->ActiveSelf());
    // One put from the start fill plus the two above: the hook runs even for the put that does not
    // stack the object again.
    EXPECT_EQ(a->GetComponent<Recycled>()->puts, 3);  // the start fill put it first
    GameObject* b = pool->Get();
    EXPECT_EQ(b, a);
    // The pool has no parent and sits at the origin, so the template's local position is also the
    // world position.
    EXPECT_EQ(b->transform()->Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(b->transform()->LocalScale(), (Vec3{2, 2, 2}));
    // An empty stack clones the template: the pool never runs dry.
    GameObject* c = pool->Get();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->Name(), "Tip");
    // Putting null must simply return; no expectation follows it.
    pool->Put(nullptr);
}

// The destroyed clone is the one put back last, which makes it the next candidate on the stack.
// Get has to pass over it and deliver a live object.
TEST_F(Pools, ADestroyedIdleCloneIsNeverHandedOut) {
    BhvEasyPool* pool = PoolWithChildTemplate("P", 0, 2);
    GameObject* top = pool->Get();
    pool->Put(top);
    engine::DestroyImmediate(top);
    // A handle turns false once its object is destroyed, so this checks for a live object rather
    // than just a non-null pointer.
    const engine::Handle<GameObject> next = pool->Get();
    ASSERT_TRUE(next);
}

// The children are ordered A, B without a pool, a second A, then C. Finding C proves that neither
// the plain child nor the duplicate ends the registration.
TEST_F(Pools, RegistryKeepsTheFirstOfADuplicateNameAndGoesOn) {
    auto* root = GameObject::Create("PoolRoot");
    BhvEasyPool* a = PoolWithChildTemplate("A", 0, 1, root->transform());
    GameObject::Create("B", root);  // no pool
    BhvEasyPool* dup = PoolWithChildTemplate("A", 0, 1, root->transform());
    BhvEasyPool* c = PoolWithChildTemplate("C", 0, 1, root->transform());
    dup->cloneObject->SetName("Other");

    engine::log::Capture capture;
    // Added last because the registry collects the pools under its object at this point; the
    // children and the log capture must already be in place.
    auto* mgr = root->AddComponent<EasyPoolMgr>();
    EXPECT_EQ(EasyPoolMgr::I(), mgr);
    EXPECT_TRUE(capture.HasPart("duplicate pool name A"));
    // Pools after the duplicate are still registered.
    EXPECT_EQ(mgr->GetPool("C"), c);
    EXPECT_EQ(mgr->GetPool("A"), a);
    GameObject* fromA = mgr->GetTarget("A");
    ASSERT_NE(fromA, nullptr);
    EXPECT_EQ(fromA->Name(), "Tip");
    // B exists as a child but holds no pool, so its name is as unknown to the registry as one that
    // was never used.
    EXPECT_EQ(mgr->GetTarget("B"), nullptr);

    const engine::Handle<GameObject> stray = GameObject::Create("stray");
    // An object put under a name without a pool is destroyed instead of being left in the scene.
    mgr->PutTarget("B", stray.Get());
    Frames();
    EXPECT_FALSE(stray);
}

TEST_F(Pools, RegistryPutAllReturnsEveryChildOrDestroysThem) {
    auto* root = GameObject::Create("PoolRoot");
    // A size of 0 skips the start fill, so the three idle objects counted below can only be the
    // returned ones.
    BhvEasyPool* pool = PoolWithChildTemplate("A", 0, 0, root->transform());
    auto* mgr = root->AddComponent<EasyPoolMgr>();
    auto* holder = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) mgr->GetTarget("A")->transform()->SetParent(holder->transform());
    // Putting an object back re-parents it, so the holder loses children while PutAll works
    // through them. A walk by rising index over the shrinking list would skip some; the child
    // count of 0 rules that out.
    mgr->PutAll("A", holder->transform());
    EXPECT_EQ(holder->transform()->ChildCount(), 0);
    EXPECT_EQ(pool->IdleCount(), 3u);

    auto* other = GameObject::Create("other");
    const engine::Handle<GameObject> child = GameObject::Create("x", other);
    // With no pool of that name the children are destroyed, the same outcome as for a single
    // object.
    mgr->PutAll("nope", other->transform());
    Frames();
    EXPECT_FALSE(child);
}

class PoolGroup : public Pools {
  protected:
    // The base SetUp runs first because the template is created in the scene it prepares.
    void SetUp() override {
        Pools::SetUp();
        template_ = GameObject::Create("Star");
        template_->SetActive(false);
    }
    GameObject* template_ = nullptr;
};

// A take is refused only if no clone is idle and the limit is above 0 and below cacheCount. Both
// halves are tried: six takes succeed while clones are idle, then the same limit of 5 fails.
TEST_F(PoolGroup, LimitRefusesOnlyWithNoIdleCloneAndALargerCount) {
    auto* root = GameObject::Create("Root");
    // This group gets its templates from a function by name; null means there is no such template.
    EasyPoolGroup group(root->transform(),
                        [this](const std::string& name) { return name == "Star" ? template_ : nullptr; });
    std::vector<GameObject*> out;
    // A new pool of size 3: its 3 clones, then new ones (cacheCount is still 3).
    for (int i = 0; i < 6; ++i) {
        out.push_back(group.Get("Star", 5));
        ASSERT_NE(out.back(), nullptr) << i;
    }
    BhvEasyPool* pool = group.GetPool("Star");
    for (GameObject* o : out) pool->Put(o);
    // Putting objects back brings the count up to date: it was 3 after the fill and is 6 once all
    // six have been returned.
    EXPECT_EQ(pool->cacheCount, 6);
    // The limit of 5 is already below the count of 6 here, yet these takes succeed because idle
    // clones are left. They empty the stack for the refusal that follows.
    for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = group.Get("Star", 5);
    // No clone rests and 5 < 6: refused. 0 never refuses; 6 is not below the count.
    EXPECT_EQ(group.Get("Star", 5), nullptr);
    EXPECT_NE(group.Get("Star", 0), nullptr);
    EXPECT_NE(group.Get("Star", 6), nullptr);
}

TEST_F(PoolGroup, CreatePoolTwiceLogsAndReturnsTheFirst) {
    auto* root = GameObject::Create("Root");
    EasyPoolGroup group(root->transform(), [this](const std::string&) { return template_; });
    BhvEasyPool* first = group.CreatePool("Star", 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->IdleCount(), 2u);
    EXPECT_EQ(first->transform()->Parent(), root->transform());
    engine::log::Capture capture;
    // The second call returns the existing pool and its size of 9 creates no other; the only trace
    // is the log line.
    EXPECT_EQ(group.CreatePool("Star", 9), first);
    EXPECT_TRUE(capture.Has("Star 对象池已生成，请勿重复创建"));
}

TEST_F(PoolGroup, FolderTemplatesLoadByPathAndAMissingOneIsTriedAgain) {
    // The group joins its folder and the requested name with a slash, so "sfx" and "Boom" look up
    // "sfx/Boom".
    engine::Templates::Register("sfx/Boom",
                                [](engine::Transform* parent) { return GameObject::Create("Boom", parent); });
    auto* root = GameObject::Create("Root");
    EasyPoolGroup group(root->transform(), "sfx");
    GameObject* boom = group.Get("Boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->Name(), "Boom");
    EXPECT_TRUE(boom->ActiveInHierarchy());

    engine::log::Capture capture;
    EXPECT_EQ(group.Get("Fizz"), nullptr);
    EXPECT_TRUE(capture.Has("Fizz 对象池创建失败，不存在路径:sfx/Fizz"));
    // Registering the template after the failed take shows that a failure is not remembered: the
    // next Get looks the path up again.
    engine::Templates::Register("sfx/Fizz",
                                [](engine::Transform* parent) { return GameObject::Create("Fizz", parent); });
    EXPECT_NE(group.Get("Fizz"), nullptr);
}

class NamedPools : public Pools {
  protected:
    // Both objects are made after the base SetUp, and the named pools below share them as template
    // and parent.
    void SetUp() override {
        Pools::SetUp();
        template_ = GameObject::Create("Coin");
        parent_ = GameObject::Create("Parent");
    }
    GameObject* template_ = nullptr;
    GameObject* parent_ = nullptr;
};

TEST_F(NamedPools, IncrementKeepsOneRestingAndDoubleGrowsByWhatIsOut) {
    NamedObjectPool inc("Coin", template_, parent_, 10, PoolGrowMode::INCREMENT);
    EXPECT_EQ(inc.RestingCount(), 1u);  // whatever the initial size says
    EXPECT_EQ(inc.Root()->Name(), "CoinPool");
    // Each take is made good at once, so the resting count is back at 1 after every Get.
    for (int i = 0; i < 3; ++i) {
        GameObject* got = inc.Get(true);
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(got->ActiveSelf());
        EXPECT_EQ(inc.RestingCount(), 1u);
    }

    NamedObjectPool dbl("Coin", template_, parent_, 1, PoolGrowMode::DOUBLE);
    // Three takes bring the pool to 3 in use and 1 resting, the starting point for the growth step
    // measured next.
    for (int i = 0; i < 3; ++i) dbl.Get(false);
    ASSERT_EQ(dbl.InUse(), 3);
    const std::size_t before = dbl.RestingCount();
    ASSERT_EQ(before, 1u);
    GameObject* got = dbl.Get(false);
    ASSERT_NE(got, nullptr);
    // The flag passed to Get decides whether the object arrives active; false leaves it hidden.
    EXPECT_FALSE(got->ActiveSelf());
    // 1 resting plus 4 new clones minus the 1 handed out gives 4.
    EXPECT_EQ(dbl.RestingCount(), 4u);  // 4 clones made, one handed out

    // A mode value other than the two growth modes used above yields null on the first take, even
    // with an initial size of 1.
    NamedObjectPool never("Coin", template_, parent_, 1, static_cast<PoolGrowMode>(7));
    EXPECT_EQ(never.Get(true), nullptr);
    NamedObjectPool empty("Coin", nullptr, parent_, 1, PoolGrowMode::DOUBLE);
    EXPECT_EQ(empty.Get(true), nullptr);
}

// Clones carry a PoolObject that ties them to their pool, which lets Put recognise an object from
// elsewhere. A refused object stays active and does not change the other pool's counter.
TEST_F(NamedPools, ReturningToTheWrongPoolIsRefusedAndLogged) {
    NamedObjectPool a("a", template_, parent_, 1, PoolGrowMode::INCREMENT);
    NamedObjectPool b("b", template_, parent_, 1, PoolGrowMode::INCREMENT);
    GameObject* fromA = a.Get(true);
    engine::log::Capture capture;
    b.Put(fromA->GetComponent<PoolObject>());
    EXPECT_TRUE(capture.Has("Trying to add object to incorrect pool a b"));
    EXPECT_TRUE(fromA->ActiveSelf());
    EXPECT_EQ(b.InUse(), 0);
    a.Put(fromA->GetComponent<PoolObject>());
    a.Put(fromA->GetComponent<PoolObject>());  // twice: counted, but stored once
    // One take and two puts give 1 - 2 = -1: the counter is not held at zero.
    EXPECT_EQ(a.InUse(), -1);
    // The clone that INCREMENT keeps in reserve plus the returned one.
    EXPECT_EQ(a.RestingCount(), 2u);
    // Clones are named after the pool, not after the template "Coin".
    EXPECT_EQ(fromA->Name(), "a");
}

TEST_F(NamedPools, ManagerIsMadeOnceFarAwayAndFindsPoolsByName) {
    PoolManager& mgr = PoolManager::Instance();
    EXPECT_EQ(&mgr, &PoolManager::Instance());
    EXPECT_EQ(mgr.gameObject()->Name(), "[PoolManager]");
    EXPECT_EQ(mgr.transform()->Position(), (Vec3{9999999, 9999999, 9999999}));

    engine::log::Capture capture;
    mgr.InitPool("no/such", 3);
    EXPECT_TRUE(capture.Has("[PourManager] Invalide prefab name for pooling :no/such"));
    mgr.InitPool(nullptr, 3);
    EXPECT_TRUE(capture.Has("[PourManager] Invalide prefab name for pooling :"));

    engine::Templates::Register(
        "fx/Spark", [](engine::Transform* parent) { return GameObject::Create("Spark", parent); });
    // The pool does not exist yet; this call creates it from the registered template before taking
    // from it.
    GameObject* spark = mgr.GetFromPool("fx/Spark", true, 2);
    ASSERT_NE(spark, nullptr);
    // Only the object is passed, so the manager has to work out the pool from the object itself.
    mgr.PutToPool(spark);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_EQ(mgr.FindPool("fx/Spark")->InUse(), 0);
    const engine::Handle<GameObject> stranger = GameObject::Create("stranger");
    mgr.PutToPool(stranger.Get());  // not pooled: left alone
    // Gives a pending destruction time to happen; without it the check below could pass too early.
    Frames();
    EXPECT_TRUE(stranger);
    // Without the size argument an unknown name gives null.
    EXPECT_EQ(mgr.GetFromPool("unknown"), nullptr);
}

TEST_F(Pools, ListPoolFillsCallsHooksAndClearDestroysOnlyTheResting) {
    auto* parent = GameObject::Create("List");
    auto* tpl = GameObject::Create("Row", parent);
    tpl->AddComponent<Recycled>();
    // With no template given, the pool takes the parent's first child as the template and hides
    // it.
    ObjectListPool pool(nullptr, parent->transform());
    EXPECT_EQ(pool.cloneObject.Get(), tpl);
    EXPECT_FALSE(tpl->ActiveSelf());
    EXPECT_EQ(pool.RestingCount(), 3u);
    // Matches the template plus its three clones.
    EXPECT_EQ(pool.cacheCount, 4);

    GameObject* row = pool.Get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->ActiveSelf());
    EXPECT_EQ(row->GetComponent<Recycled>()->gets, 1);
    const engine::Handle<GameObject> rowHandle = row;
    // The resting count drops at once, but the clones leave the parent only after frames have run.
    // The four children then become two.
    pool.Clear();
    EXPECT_EQ(pool.RestingCount(), 0u);
    Frames();
    ASSERT_TRUE(rowHandle);
    EXPECT_EQ(parent->transform()->ChildCount(), 2);  // the template and the handed-out row
    // The caller names no objects: the pool finds the handed-out row itself, even after Clear. The
    // template is not counted as returned, so one object rests.
    pool.PutAll();
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_EQ(pool.RestingCount(), 1u);

    engine::log::Capture capture;
    // Without a template or a parent there is nothing to clone, so Get gives null and the problem
    // is logged.
    ObjectListPool none(nullptr, nullptr);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_TRUE(capture.Has("CloneObject Is Null!"));
}

}  // namespace
}  // namespace zeph
