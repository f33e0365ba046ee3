#pragma once
// Sends one kind of event to the handler components of an object, or of the nearest object up the
// hierarchy that has one. Handlers are gathered before any is called, and one that dies on the way
// (destroyed by an earlier handler) is skipped.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LifeToken.h"

#include <utility>
#include <vector>

namespace zeph::engine::execute_events {

template <class H>
bool HasHandler(const GameObject* go) {
    if (go == nullptr || !go->ActiveInHierarchy()) return false;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c != nullptr && c->IsActiveAndEnabled() && dynamic_cast<H*>(c) != nullptr) return true;
    }
    return false;
}

// Calls fn(handler) on every enabled H on `go`; true when there was one.
template <class H, class F>
bool Execute(GameObject* go, F&& fn) {
    if (go == nullptr || !go->ActiveInHierarchy()) return false;
    std::vector<std::pair<H*, LifeWatch>> handlers;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) handlers.emplace_back(h, c->Watch());
    }
    for (auto& [h, watch] : handlers) {
        if (watch.Alive()) fn(*h);
    }
    return !handlers.empty();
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
