#pragma once
// Singleton<T>: a lazily created plain singleton. `class MyRandom : public Singleton<MyRandom>` gives
// MyRandom a static Instance() that makes the one object with T's parameterless constructor on first use.

#include <memory>

namespace zeph {

template <class T>
class Singleton {
  public:
    static T& Instance() {
        if (!Slot()) Slot() = std::make_unique<T>();
        return *Slot();
    }
    // Drops the instance; the next Instance() makes a new one. References taken earlier are invalid.
    static void Destroy() { Slot().reset(); }

  protected:
    Singleton() = default;

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace zeph
