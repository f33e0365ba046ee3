#pragma once
// Singleton scene components: `class AudioManager : public SingletonComponent<AudioManager>` gives the
// class a static Instance() that, when no live instance exists, makes an object "[AudioManager]" with one
// AudioManager on it. SingletonComponent's object survives scene loads; SceneSingletonComponent's goes
// with the scene that was active when it was made.
//
// The instance is kept as a weak handle, so it is forgotten exactly when that component (or its object)
// is destroyed. Destroying another component of the type, one placed in a scene by hand, leaves the
// instance alone: forgetting it then would make a second manager beside the first.

#include "QelUtils/TypeName.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace zeph {

namespace detail {

template <class T, bool Persistent>
class SingletonComponentBase : public engine::ComponentT<T> {
  public:
    static T& Instance() {
        CreateInstance();
        return *Slot().Get();
    }
    // The live instance, or null; never creates one.
    [[nodiscard]] static T* Existing() { return Slot().Get(); }
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(Slot()); }

    static void CreateInstance() {
        if (Slot()) return;
        auto* go = engine::GameObject::Create("[" + TypeName<T>() + "]");
        Slot() = go->template AddComponent<T>();
        if (Persistent) engine::KeepAcrossScenes(go);
    }

  protected:
    SingletonComponentBase() = default;
    SingletonComponentBase(const SingletonComponentBase&) = default;

    static engine::Handle<T>& Slot() {
        static engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace detail

template <class T>
class SingletonComponent : public detail::SingletonComponentBase<T, true> {
  public:
    // Takes the instance's object down with the application (a subclass that overrides this calls it).
    void OnApplicationQuit() override {
        if (T* instance = this->Slot().Get()) engine::Destroy(instance->gameObject());
    }

  protected:
    SingletonComponent() = default;
    SingletonComponent(const SingletonComponent&) = default;
};

}  // namespace zeph
