#pragma once
// The base of everything in a scene that can be destroyed (game objects and components), and the
// free functions that destroy and clone them. Destroy defers to the end of the frame, as game code
// expects; DestroyImmediate acts now. Handles (Handle.h) watch an object's life token.

#include "engine/core/LifeToken.h"

namespace zeph::engine {

class GameObject;
class Component;
class Transform;

namespace detail {
class World;
}

class Object {
  public:
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] LifeWatch Watch() const { return life_.Watch(); }
    // False once the object has actually been destroyed (not merely marked for destruction).
    [[nodiscard]] bool IsAlive() const { return life_.Alive(); }

  protected:
    Object() = default;
    // A copy is a new object with a life of its own.
    Object(const Object&) {}

  private:
    friend class detail::World;
    LifeToken life_;
};

// Destroys a game object (with its whole subtree) or a component at the end of the frame, or after
// `delaySeconds` of scaled time. Null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Destroys now: OnDisable and OnDestroy run before this returns.
void DestroyImmediate(Object* object);

// Deep copy of `source` and its subtree with every component (each component's Clone). The copy's root
// is named source name + "(Clone)"; children keep their names. Without a parent the copy is a scene root
// placed where the source is in the world; with one it keeps the source's local values under it.
// Pointers that components hold to one another are copied as they are: they still point into the source
// tree, so a component that needs its own siblings looks them up again (in Awake, say).
GameObject* Instantiate(const GameObject* source, Transform* parent = nullptr);

// Marks a root object (or the root of the given object) to survive scene loads.
void KeepAcrossScenes(GameObject* object);

}  // namespace zeph::engine
