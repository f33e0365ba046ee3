#pragma once
// Sends one kind of event to the handler components of an object, or of the nearest object up the
// hierarchy that has one. Handlers are gathered before any is called, and one that dies on the way
// (destroyed by an earlier handler) is skipped. Sending allocates nothing unless an object carries more
// than kInlineHandlers handlers of one kind.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace zeph::engine::execute_events {

template <class H>
bool HasHandler(const GameObject* go) {
    if (go == nullptr || !go->ActiveInHierarchy()) return false;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c != nullptr && c->IsActiveAndEnabled() && c->As<H>() != nullptr) return true;
    }
    return false;
}

// Calls fn(handler) on every enabled H on `go`; true when there was one.
inline constexpr std::size_t kInlineHandlers = 8;

template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
    if (go == nullptr || !go->ActiveInHierarchy()) return false;
    using Entry = std::pair<H*, LifeWatch>;
    std::array<Entry, kInlineHandlers> handlers;
    std::vector<Entry> more;
    std::size_t count = 0;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        H* h = c->As<H>();
        if (h == nullptr) continue;
        if (count < kInlineHandlers) {
            handlers[count] = Entry(h, c->Watch());
        } else {
            more.emplace_back(h, c->Watch());
        }
        ++count;
    }
    for (std::size_t i = 0; i < count && i < kInlineHandlers; ++i) {
        if (handlers[i].second.Alive()) fn(*handlers[i].first);
    }
    for (auto& [h, watch] : more) {
        if (watch.Alive()) fn(*h);
    }
    return count > 0;
}

// The nearest object at or above `go` with an enabled H; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t != nullptr; t = t->Parent()) {
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

// Sends to the nearest handler up the hierarchy; returns the object that took it (or null).
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = GetEventHandler<H>(go);
    if (target != nullptr) Execute<H>(target, std::forward<F>(fn));
    return target;
}

}  // namespace zeph::engine::execute_events
