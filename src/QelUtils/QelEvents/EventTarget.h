#pragma once
// EventTarget: one event bus, a map from event key to the listeners of that key. A dispatch calls the
// key's listeners at once, in subscription order, over the list as it was when the dispatch began:
// listeners that subscribe or unsubscribe during a dispatch change the next dispatch only. All listeners
// of one key share one signature. Main thread only; no locks, no queue.

#include "QelUtils/QelEvents/EventListener.h"

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace zeph {

class EventTarget {
  public:
    using ListenerList = std::vector<EventListener>;

    void Listen(std::string_view eventType, const EventListener& callback);
    void Remove(std::string_view eventType, const EventListener& callback);

    template <class... A>
    void Dispatcher(std::string_view eventType, const A&... args) {
        const std::tuple<const std::decay_t<A>&...> pack(args...);
        DispatchErased(eventType, SignatureOf<A...>(), &pack);
    }

    // Drops every listener bound to `obj`, from every key; free-function listeners stay.
    void RemoveTarget(const void* obj);
    void RemoveAll();
    // Drops everything; later calls on this bus are logged and ignored.
    void Dispose();

    [[nodiscard]] bool HasKey(std::string_view eventType) const;
    [[nodiscard]] std::size_t ListenerCount(std::string_view eventType) const;

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Lists are immutable values: a change builds a new list, so a dispatch holding the old one is safe.
    using Map = std::unordered_map<std::string, std::shared_ptr<const ListenerList>, Hash, std::equal_to<>>;

    void DispatchErased(std::string_view eventType, std::type_index signature, const void* args);
    bool Usable(std::string_view operation) const;

    Map listeners_;
    bool disposed_ = false;
};

}  // namespace zeph
