#pragma once
// EventDelegate<Arg>: a list of handlers of one notification, run in the order they were added. Add
// returns an id that Remove takes, the way a subscriber takes its handler back out.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace zeph {

template <class Arg>
class EventDelegate {
  public:
    using Handler = std::function<void(Arg&)>;

    std::uint32_t Add(Handler handler) {
        const std::uint32_t id = ++lastId_;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void Remove(std::uint32_t id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    [[nodiscard]] bool Empty() const { return handlers_.empty(); }
    explicit operator bool() const { return !handlers_.empty(); }

    // Over a copy, so that a handler may add or remove handlers. A handler that throws stops the rest.
    void operator()(Arg& arg) const {
        const auto handlers = handlers_;
        for (const auto& entry : handlers) {
            if (entry.second) entry.second(arg);
        }
    }

  private:
    std::vector<std::pair<std::uint32_t, Handler>> handlers_;
    std::uint32_t lastId_ = 0;
};

}  // namespace zeph
