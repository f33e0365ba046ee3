#pragma once
// ObjectListPool: a plain stack pool of clones of one template under one parent, calling the
// IPoolRecycle hooks of the objects it hands out and takes back. Resting and handed-out clones alike
// stay children of the parent.

#include "engine/core/Handle.h"

#include <vector>

namespace zeph::engine {
class GameObject;
class Transform;
}  // namespace zeph::engine

namespace zeph {

class ObjectListPool {
  public:
    // Without a template the parent's first child is the template (and is deactivated). The parent is
    // required: without one nothing is made (logged). `cacheCount` clones are made and put.
    explicit ObjectListPool(engine::GameObject* tpl, engine::Transform* parent = nullptr, int cacheCount = 3,
                            int maxPoolCount = -1);

    // A resting clone or a new one, active under the parent with the template's local scale, world
    // rotation and world position. Null (logged) without a template.
    engine::GameObject* Get();
    void Put(engine::GameObject* obj);
    // Puts every active direct child of the parent, in child order.
    void PutAll();
    // Forgets the resting clones, destroying them when destroyAll; handed-out clones are not touched.
    void Clear(bool destroyAll = true);

    [[nodiscard]] std::size_t RestingCount();

    engine::Handle<engine::GameObject> cloneObject;
    // The first fill's size; after every put, the number of the parent's direct children.
    int cacheCount = 3;
    int maxPoolCount = -1;
    engine::Handle<engine::Transform> parent;

  private:
    void PruneDead();

    std::vector<engine::Handle<engine::GameObject>> stack_;
};

}  // namespace zeph
