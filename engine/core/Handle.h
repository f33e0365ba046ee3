#pragma once
// A weak reference to a game object, component or transform: it reads empty (Get() is null, false in a
// test) once its target has been destroyed, so game code can hold on to things that may die.

#include "engine/core/LifeToken.h"

#include <type_traits>

namespace zeph::engine {

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Implicit, so that a raw pointer can be stored wherever a handle is kept.
    Handle(T* target) : target_(target) {
        if (target) watch_ = target->Watch();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    [[nodiscard]] T* Get() const { return watch_.Alive() ? target_ : nullptr; }
    explicit operator bool() const { return watch_.Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they name the same target (or are both empty now).
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

  private:
    T* target_ = nullptr;
    LifeWatch watch_;
};

}  // namespace zeph::engine
