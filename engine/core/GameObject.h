#pragma once
// A scene object: name, tag, layer, active flag (its own and in the hierarchy), a Transform and the
// components that give it behaviour. Made with GameObject::Create and owned by its scene (or by the set
// that survives scene loads); raw pointers to it are borrowed, Handle<GameObject> is the safe way to keep
// one.

#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeph::engine {

class Component;
class Scene;

class GameObject final : public Object {
  public:
    ~GameObject() override;

    // A new active object under `parent` (or a root of the active scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    static GameObject* Create(std::string name, GameObject* parent);
    static GameObject* Create(std::string name, std::nullptr_t);

    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    [[nodiscard]] int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Activating runs Awake (the first time) and OnEnable on the components of every object in the subtree
    // that becomes active in the hierarchy; deactivating runs OnDisable there.
    void SetActive(bool active);
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }

    [[nodiscard]] Transform* transform() { return &transform_; }
    [[nodiscard]] const Transform* transform() const { return &transform_; }
    [[nodiscard]] Scene* scene() const;

    // ---- components
    // Awake and OnEnable run before this returns when the object is active in the hierarchy (Awake waits
    // for the first activation otherwise). Null if the component destroyed itself on the way.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // The first component of type T or derived from it.
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    // The same into storage the caller keeps (cleared first), so that a per-frame caller allocates nothing.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // Calls fn(T&) on each component of type T in order, allocating nothing; fn must not add or remove
    // components of this object.
    template <class T, class F>
    void ForEachComponent(F&& fn) const;
    // On this object or below it, depth first; inactive objects are skipped unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // On this object or above it; inactive objects are skipped unless includeInactive.
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    [[nodiscard]] int ComponentCount() const { return static_cast<int>(components_.size()); }
    [[nodiscard]] Component* GetComponentAt(int index) const;

    // ---- messages by method name (MethodTable.h); active objects only. With RequireReceiver a message
    // that no component takes logs one line.
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

  private:
    friend class detail::World;
    friend class Transform;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    int Deliver(std::string_view method, const MessageArg& arg);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    std::size_t worldIndex_ = 0;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace zeph::engine

#include "engine/core/Component.h"
