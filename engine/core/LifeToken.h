#pragma once
// A life token marks something that can die (a scene object, a component, a loop). Anyone may keep a
// LifeWatch on it and ask later whether it is still alive, without keeping it alive or dangling.
// Single-threaded: tokens are made, killed and watched on the main thread.

#include <memory>

namespace zeph::engine {

class LifeWatch {
  public:
    LifeWatch() = default;
    [[nodiscard]] bool Alive() const { return state_ && *state_; }
    [[nodiscard]] bool Empty() const { return !state_; }

  private:
    friend class LifeToken;
    explicit LifeWatch(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
    std::shared_ptr<const bool> state_;
};

class LifeToken {
  public:
    LifeToken() : state_(std::make_shared<bool>(true)) {}
    ~LifeToken() { Kill(); }
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    void Kill() { *state_ = false; }
    [[nodiscard]] bool Alive() const { return *state_; }
    [[nodiscard]] LifeWatch Watch() const { return LifeWatch(state_); }

  private:
    std::shared_ptr<bool> state_;
};

}  // namespace zeph::engine
