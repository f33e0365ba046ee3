#pragma once
// SimEvent: a list of handlers that a simulated ad network raises; each Add puts one more handler on the
// list, and Raise calls them in the order added, on the thread that raises. Adding and raising may
// happen on different threads.

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace zeph::platform::ads {

template <class... Args>
class SimEvent {
  public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) {
        if (!handler) return;
        const std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void Raise(Args... args) const {
        // A copy: a handler may add another one while it runs.
        std::vector<Handler> now;
        {
            const std::lock_guard lock(mutex_);
            now = handlers_;
        }
        for (const Handler& h : now) h(args...);
    }
    void Clear() {
        const std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    [[nodiscard]] std::size_t Count() const {
        const std::lock_guard lock(mutex_);
        return handlers_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace zeph::platform::ads
