#pragma once
// Internal to engine/core: the one world every scene object lives in, with the lists the frame passes
// walk, the destruction queue, the delayed-call queue and the routine scheduler. Game code uses the
// public headers instead.
//
// Memory rule: anything destroyed while a pass (or any call that runs hooks) is on the stack is parked
// in a graveyard and freed when the outermost PassScope ends, so pointers held by the code that is
// running stay valid even though the handles already read empty.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zeph::engine::detail {

// Delayed calls by method index, in an indexed binary heap ordered by (due time, scheduling order), so
// that scheduling and cancelling are O(log n) and same-time calls keep their order. Each component keeps
// the slots of its own calls, so cancelling by name touches only that component's calls.
class DelayedCalls {
  public:
    // rate > 0 repeats every `rate` seconds after the first call.
    void Schedule(Component* owner, int method, double due, double rate);
    // method < 0 cancels all of the owner's calls.
    void Cancel(Component* owner, int method);
    [[nodiscard]] bool Pending(const Component* owner, int method) const;
    void RunDue(double now);
    void Clear();
    [[nodiscard]] std::size_t Size() const { return heap_.size(); }

  private:
    struct Call {
        double due = 0;
        std::uint64_t seq = 0;
        Component* owner = nullptr;
        int method = -1;
        double rate = 0;
        std::uint32_t heapPos = 0;
        std::uint32_t ownerPos = 0;
    };
    [[nodiscard]] bool Before(std::uint32_t a, std::uint32_t b) const;
    void Place(std::uint32_t pos, std::uint32_t slot);
    void SiftUp(std::uint32_t pos);
    void SiftDown(std::uint32_t pos);
    void Release(std::uint32_t slot);

    std::vector<Call> calls_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> heap_;
    std::uint64_t seq_ = 0;
};

struct RoutineState {
    Routine::Handle root;
    Routine::Handle leaf;  // the innermost routine of the chain, the one that waits
    Component* owner = nullptr;
    WaitKind kind = WaitKind::Frame;
    double until = 0;
    std::int64_t frame = 0;
    bool (*check)(void*) = nullptr;
    void* checkContext = nullptr;
    std::uint32_t generation = 0;
    bool inUse = false;
    bool running = false;
    bool stopRequested = false;
};

class RoutineScheduler {
  public:
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component* owner);
    [[nodiscard]] bool Running(RoutineHandle handle) const;
    void RunFrame();
    void RunEndOfFrame();
    void Clear();
    [[nodiscard]] std::size_t Count() const { return slots_.size() - free_.size(); }

  private:
    template <class Ready>
    void RunPass(Ready ready);
    void Resume(std::uint32_t slot);
    void RequestStop(std::uint32_t slot);
    void Free(std::uint32_t slot);

    std::vector<std::unique_ptr<RoutineState>> slots_;
    std::vector<std::uint32_t> free_;
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };
    std::vector<Entry> order_;  // in start order; stale entries are skipped and swept after a pass
};

// Scene loads queued by SceneManager, performed at the end of the frame.
class SceneLoader {
  public:
    static void Queue(const std::shared_ptr<AsyncOperation>& op, std::string name);
    static void Process();
    static void Reset();

  private:
    static void Perform(const std::string& name);
};

class World {
  public:
    static World& Get();

    // While one lives, nothing destroyed is freed (see the memory rule above).
    class PassScope {
      public:
        PassScope() { ++World::Get().passDepth_; }
        ~PassScope();
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
    };

    // ---- objects and components
    GameObject* NewObject(std::string name, Transform* parent, bool activeSelf = true);
    Component* Attach(GameObject* go, std::unique_ptr<Component> component);
    // Brings activeInHierarchy of `go` and its subtree up to date, running the hooks that follow.
    void RefreshActivity(GameObject* go);
    void SetEnabled(Component* c, bool enabled);
    GameObject* Clone(const GameObject* source, Transform* parent);

    // ---- destruction
    void Destroy(Object* object, float delaySeconds);
    void DestroyImmediate(Object* object);

    // ---- scenes
    Scene& ActiveScene() { return activeScene_; }
    Scene& PersistentScene() { return persistentScene_; }
    void KeepOnLoad(GameObject* go);

    // ---- frame passes
    void FixedUpdatePass();
    void UpdatePass();
    void LateUpdatePass();
    void EndOfFramePass();
    void QuitPass();
    void PausePass(bool paused);
    void Reset();

    DelayedCalls calls;
    RoutineScheduler routines;

    // For tests and benchmarks of the engine itself.
    [[nodiscard]] std::size_t ObjectCount() const { return objects_.size(); }

  private:
    World() = default;
    void Collect();
    void WakeAndEnable(Component* c);
    void DisableIfEnabled(Component* c);
    void QueueStart(Component* c);
    void RunPendingStarts();
    void RebuildLists();
    void DestroyObjectNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DetachComponent(Component* c);
    GameObject* CopyTree(const GameObject* source, Transform* parent, bool isRoot);

    struct PendingDestroy {
        Object* object;
        LifeWatch watch;
        double due;
    };

    Scene activeScene_{""};
    Scene persistentScene_{"KeepAcrossScenes"};
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null where destroyed until swept
    std::size_t nullComponents_ = 0;
    std::vector<Component*> pendingStart_, startBatch_;
    std::vector<Component*> update_, lateUpdate_, fixedUpdate_;
    bool listsDirty_ = true;
    std::vector<PendingDestroy> destroyQueue_, destroyBatch_, delayedDestroys_;
    std::vector<std::unique_ptr<GameObject>> graveObjects_;
    std::vector<std::unique_ptr<Component>> graveComponents_;
    int passDepth_ = 0;
};

}  // namespace zeph::engine::detail
