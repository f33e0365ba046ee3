#pragma once
// A list of listeners that a widget calls when something happens (a click, a new value). Listeners added
// in code get an id for RemoveListener; persistent listeners stand for the ones a template wires up and
// survive RemoveAllListeners, as the template's own wiring should. Listeners may add or remove listeners
// (themselves included) while the event runs: the change applies from the next Invoke. A copy (a cloned
// widget) keeps only the persistent listeners: listeners added in code were wired to the original and
// often capture it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace zeph::engine {

using UiListenerId = std::uint32_t;

template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : nextId_(other.nextId_) {
        for (const Entry& e : other.entries_) {
            // Its own copy of each listener, as a copied widget has.
            if (e.persistent) entries_.push_back({e.id, true, std::make_shared<const Listener>(*e.fn)});
        }
    }
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) *this = UiEvent(other);
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;

    UiListenerId AddListener(Listener fn) { return Add(std::move(fn), false); }
    UiListenerId AddPersistentListener(Listener fn) { return Add(std::move(fn), true); }
    // False when no listener has that id (already removed, say).
    bool RemoveListener(UiListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id == id) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes the listeners added in code; persistent ones stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }
    [[nodiscard]] int ListenerCount() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] int PersistentListenerCount() const {
        int n = 0;
        for (const Entry& e : entries_) n += e.persistent ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        // A copy of the list, so that listeners may change it (or destroy the widget that owns it) safely.
        // The copy shares the listeners rather than copying them, and a short list is copied on the
        // stack: an event with a few listeners (a scroll view's, every frame it moves) allocates nothing.
        const std::size_t n = entries_.size();
        if (n <= kInlineListeners) {
            std::array<std::shared_ptr<const Listener>, kInlineListeners> snapshot;
            for (std::size_t i = 0; i < n; ++i) snapshot[i] = entries_[i].fn;
            for (std::size_t i = 0; i < n; ++i) Call(*snapshot[i], args...);
            return;
        }
        std::vector<std::shared_ptr<const Listener>> snapshot;
        snapshot.reserve(n);
        for (const Entry& e : entries_) snapshot.push_back(e.fn);
        for (const auto& fn : snapshot) Call(*fn, args...);
    }

  private:
    static constexpr std::size_t kInlineListeners = 8;
    struct Entry {
        UiListenerId id;
        bool persistent;
        std::shared_ptr<const Listener> fn;  // never null
    };
    static void Call(const Listener& fn, Args... args) {
        if (fn) fn(args...);
    }
    UiListenerId Add(Listener fn, bool persistent) {
        const UiListenerId id = ++nextId_;
        entries_.push_back({id, persistent, std::make_shared<const Listener>(std::move(fn))});
        return id;
    }
    std::vector<Entry> entries_;
    UiListenerId nextId_ = 0;
};

}  // namespace zeph::engine
