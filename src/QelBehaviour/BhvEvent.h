#pragma once
// BhvEvent: the list of receivers a scene binds to a behaviour's notification (a timer firing, a move
// arriving, a lifetime ending). Receivers run in the order they were added.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace zeph {

class BhvEvent {
  public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t Count() const { return listeners_.size(); }

    // A receiver added during the call runs from the next call on; indexing instead of copying the list
    // keeps a steady invoke free of allocations.
    void Invoke() {
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (listeners_[i]) listeners_[i]();
        }
    }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace zeph
