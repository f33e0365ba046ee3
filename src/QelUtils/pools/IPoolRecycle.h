#pragma once
// IPoolRecycle: the hooks a pooled object's component may take, called by the pools (BhvEasyPool,
// ObjectListPool) on the first component of the object itself that implements it.
//
//     class Tip : public engine::ComponentT<Tip>, public IPoolRecycle { ... };

namespace zeph::engine {
class GameObject;
}

namespace zeph {

class IPoolRecycle {
  public:
    virtual ~IPoolRecycle() = default;
    // Right after the pool has handed the object out and placed it.
    virtual void OnRecycleGet() = 0;
    // When the object is returned, while it is still active.
    virtual void OnRecyclePut() = 0;

    // The first component of `obj` (not of its children) that implements the hooks, or null.
    [[nodiscard]] static IPoolRecycle* Find(const engine::GameObject* obj);
};

}  // namespace zeph
