#pragma once
// Behaviour attached to a game object. Override the hooks the engine calls:
//   Awake        once, when the component first exists on an active object (or when it is first activated)
//   OnEnable     each time it becomes enabled and active in the hierarchy (after Awake)
//   Start        once, before its first Update, on the first frame it is active and enabled
//   Update / LateUpdate / FixedUpdate   each frame / after the frame's updates / each fixed step
//   OnDisable    each time it stops being enabled and active (always before OnDestroy)
//   OnDestroy    once, when it (or its object) is destroyed, if Awake ran
//   OnApplicationQuit
//   OnTransformChildrenChanged   when the object's list of children changes: a child parented in or out
//                (SetParent), or the children reordered (sibling index, SortChildren). Called at once, once
//                the change is complete, on the object's active and enabled components.
// Derive through ComponentT<Self> (or ComponentT<Self, Base> under another component type) to get
// cloning by copy construction, the method table for calls by name, skipping of unused per-frame hooks and
// the type id that lookups compare (ComponentType.h).

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zeph::engine {

namespace detail {
class DelayedCalls;
std::unique_ptr<Component> CannotClone(const Component& c);
}  // namespace detail

enum ComponentHooks : std::uint8_t {
    kHookUpdate = 1,
    kHookLateUpdate = 2,
    kHookFixedUpdate = 4,
    kHookAll = 7
};

class Component : public Object {
  public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    // The app went to the background (true) or came back (false); the runner raises it on minimise and
    // restore.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnTransformChildrenChanged() {}

    [[nodiscard]] GameObject* gameObject() const { return owner_; }
    [[nodiscard]] Transform* transform() const { return owner_->transform(); }

    [[nodiscard]] bool Enabled() const { return enabled_; }
    // Runs OnEnable / OnDisable when that changes whether the component is active and enabled.
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const {
        return enabled_ && owner_ && owner_->ActiveInHierarchy();
    }

    // This component as a T (a component type it is or derives from, or an interface it implements), or
    // null. A lookup by type id, not a cast, on the per-frame paths.
    template <class T>
    [[nodiscard]] T* As();
    template <class T>
    [[nodiscard]] const T* As() const {
        return const_cast<Component*>(this)->As<T>();
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return owner_->GetComponent<T>();
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        return owner_->GetComponents<T>();
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return owner_->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const {
        return owner_->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return owner_->GetComponentsInParent<T>(includeInactive);
    }

    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        owner_->SendMessage(method, arg, options);
    }
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        owner_->SendMessageUpwards(method, arg, options);
    }
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver) {
        owner_->BroadcastMessage(method, arg, options);
    }

    // ---- delayed calls of this component's methods by name, in scaled seconds. They keep running while
    // the component is disabled or its object inactive, and end with the component. An unknown name or a
    // repeat rate that is not positive logs one line and schedules nothing.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    [[nodiscard]] bool IsInvoking() const { return !invokes_.empty(); }
    [[nodiscard]] bool IsInvoking(std::string_view method) const;

    // ---- routines (Routine.h). The routine runs at once up to its first wait. A component that is not
    // active and enabled cannot start one (one log line, an empty handle).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // A copy of this component's own state, not yet attached. Components that cannot be copied log a line
    // and give null (Instantiate then leaves them out).
    [[nodiscard]] virtual std::unique_ptr<Component> Clone() const { return detail::CannotClone(*this); }
    // The methods callable by name; null when the type has none.
    [[nodiscard]] virtual const MethodTableBase* Methods() const { return nullptr; }
    // Which per-frame hooks the type overrides, so that the frame skips the others.
    [[nodiscard]] virtual std::uint8_t Hooks() const { return kHookAll; }

    // The type that lookups compare; ComponentT gives each type its own.
    using ComponentSelf = Component;
    static constexpr int kComponentDepth = 0;
    [[nodiscard]] static const detail::ComponentType& StaticType() { return detail::ComponentType::Root(); }
    [[nodiscard]] virtual const detail::ComponentType& Type() const { return StaticType(); }

  protected:
    Component() = default;
    // Copies the user-visible state only (the enabled flag); the copy starts a life of its own.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

  private:
    friend class GameObject;
    friend class detail::World;
    friend class detail::DelayedCalls;
    friend class detail::RoutineScheduler;

    GameObject* owner_ = nullptr;
    std::size_t worldIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnabled_ = false;  // between OnEnable and OnDisable
    bool inPendingStart_ = false;
    bool destroying_ = false;
    mutable const detail::ComponentType* type_ = nullptr;  // Type(), kept at the first lookup
    std::vector<std::uint32_t> invokes_;                   // slots in the delayed-call queue
    std::vector<std::uint32_t> routines_;                  // slots in the routine scheduler
};

namespace detail {

// True unless T is known to leave the hook as Component's (an inaccessible override counts as one).
#define ZEPH_DETAIL_OVERRIDES(Hook)                                            \
    template <class T>                                                         \
    constexpr bool Overrides##Hook() {                                         \
        if constexpr (requires { &T::Hook; }) {                                \
            return !std::is_same_v<decltype(&T::Hook), void (Component::*)()>; \
        } else {                                                               \
            return true;                                                       \
        }                                                                      \
    }
ZEPH_DETAIL_OVERRIDES(Update)
ZEPH_DETAIL_OVERRIDES(LateUpdate)
ZEPH_DETAIL_OVERRIDES(FixedUpdate)
#undef ZEPH_DETAIL_OVERRIDES

// A type that ComponentT gave a type of its own (Component included), so that lookups compare its chain.
template <class T>
concept OwnComponentType = requires {
    typename T::ComponentSelf;
}
&&std::is_same_v<typename T::ComponentSelf, T>;

}  // namespace detail

template <class Self, class Base = Component>
class ComponentT : public Base {
    static_assert(std::is_base_of_v<Component, Base>);

  public:
    using ComponentSelf = Self;
    static constexpr int kComponentDepth = Base::kComponentDepth + 1;
    static_assert(kComponentDepth <= detail::ComponentType::kMaxDepth, "component types derive too deep");

    static const detail::ComponentType& StaticType() {
        static const detail::ComponentType type = detail::ComponentType::DerivedFrom(Base::StaticType());
        return type;
    }
    [[nodiscard]] const detail::ComponentType& Type() const override { return StaticType(); }

    [[nodiscard]] std::unique_ptr<Component> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Self>) {
            return std::make_unique<Self>(static_cast<const Self&>(*this));
        } else {
            return detail::CannotClone(*this);
        }
    }

    [[nodiscard]] const MethodTableBase* Methods() const override { return &StaticMethodTable(); }

    [[nodiscard]] std::uint8_t Hooks() const override {
        return static_cast<std::uint8_t>((detail::OverridesUpdate<Self>() ? kHookUpdate : 0) |
                                         (detail::OverridesLateUpdate<Self>() ? kHookLateUpdate : 0) |
                                         (detail::OverridesFixedUpdate<Self>() ? kHookFixedUpdate : 0));
    }

    // Built once per type: the base type's methods, then Self::RegisterMethods if it declares one.
    static const MethodTableBase& StaticMethodTable() {
        static const MethodTable<Self> table = [] {
            MethodTable<Self> t;
            if constexpr (!std::is_same_v<Base, Component>) t.Inherit(Base::StaticMethodTable());
            if constexpr (requires(MethodTable<Self> & m) { Self::RegisterMethods(m); })
                Self::RegisterMethods(t);
            return t;
        }();
        return table;
    }

  protected:
    using Base::Base;
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

template <class T>
T* Component::As() {
    using U = std::remove_cv_t<T>;
    if (type_ == nullptr) type_ = &Type();
    const detail::ComponentType& type = *type_;
    if constexpr (detail::OwnComponentType<U>) {
        return type.IsA(U::StaticType()) ? static_cast<U*>(this) : nullptr;
    } else {
        using detail::ComponentType;
        const std::uint32_t id = detail::InterfaceId<U>();
        std::ptrdiff_t offset = type.InterfaceOffset(id);
        if (offset == ComponentType::kUnknown) {
            // The first time this component type is asked for U: the compiler's answer, remembered. The
            // part sits at the same place in every object of one type (components derive without virtual
            // bases), and every component's own type is its ComponentT's (AddComponent insists).
            U* part = dynamic_cast<U*>(this);
            offset =
                part ? reinterpret_cast<char*>(part) - reinterpret_cast<char*>(this) : ComponentType::kAbsent;
            type.RememberInterface(id, offset);
        }
        return offset == ComponentType::kAbsent
                   ? nullptr
                   : reinterpret_cast<U*>(reinterpret_cast<char*>(this) + offset);
    }
}

// ---- GameObject templates (here, where Component is complete)

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(detail::OwnComponentType<T>, "derive a component type through ComponentT<Self, Base>");
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) out.push_back(t);
    }
}

template <class T, class F>
void GameObject::ForEachComponent(F&& fn) const {
    for (const auto& c : components_) {
        if (T* t = c->template As<T>()) fn(*t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children_) {
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::vector<const GameObject*> stack{this};
    // Depth first, in sibling order.
    while (!stack.empty()) {
        const GameObject* go = stack.back();
        stack.pop_back();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_) {
            if (T* t = c->template As<T>()) out.push_back(t);
        }
        const auto& kids = go->transform_.children_;
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (const auto& c : go->components_) {
            if (T* found = c->template As<T>()) out.push_back(found);
        }
    }
    return out;
}

}  // namespace zeph::engine
