#pragma once
// GlobalEvent: the process-wide event bus that screens, data holders and the board talk through. A static
// facade over one shared EventTarget, with typed subscribe, unsubscribe and dispatch for 0 to 5 arguments:
//
//     GlobalEvent::AddListener("Data_Score_Dirty", this, &UIGameMain::OnScoreDirty);
//     GlobalEvent::Dispatcher<int>("Data_StarProgress_Dirty", progress);
//     GlobalEvent::RemoveListener("Data_Score_Dirty", this, &UIGameMain::OnScoreDirty);
//
// Dispatch with the key's own argument types: a text argument is passed as std::string.

#include "QelUtils/QelEvents/EventTarget.h"

#include <memory>

namespace zeph {

class GlobalEvent {
  public:
    static EventTarget& Target();
    // Replaces the shared bus as a whole; the old one, with its listeners, is no longer reached.
    static void SetTarget(std::shared_ptr<EventTarget> target);

    static void Listen(std::string_view eventType, const EventListener& callback) {
        Target().Listen(eventType, callback);
    }
    static void Remove(std::string_view eventType, const EventListener& callback) {
        Target().Remove(eventType, callback);
    }

    static void AddListener(std::string_view eventType, const EventListener& callback) {
        Listen(eventType, callback);
    }
    template <class T, class... A>
    static void AddListener(std::string_view eventType, T* target, void (T::*method)(A...)) {
        Listen(eventType, EventListener::Bind(target, method));
    }
    template <class... A>
    static void AddListener(std::string_view eventType, void (*function)(A...)) {
        Listen(eventType, EventListener::Bind(function));
    }

    static void RemoveListener(std::string_view eventType, const EventListener& callback) {
        Remove(eventType, callback);
    }
    template <class T, class... A>
    static void RemoveListener(std::string_view eventType, T* target, void (T::*method)(A...)) {
        Remove(eventType, EventListener::Bind(target, method));
    }
    template <class... A>
    static void RemoveListener(std::string_view eventType, void (*function)(A...)) {
        Remove(eventType, EventListener::Bind(function));
    }

    template <class... A>
    static void Dispatcher(std::string_view eventType, const A&... args) {
        static_assert(sizeof...(A) <= 5, "events carry 0 to 5 arguments");
        Target().Dispatcher(eventType, args...);
    }

    static void RemoveTarget(const void* obj) { Target().RemoveTarget(obj); }
    static void RemoveAll() { Target().RemoveAll(); }
    // Disposes the shared bus without replacing it: the facade is unusable until SetTarget.
    static void Dispose() { Target().Dispose(); }
};

}  // namespace zeph
