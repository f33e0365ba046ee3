#pragma once
// What the map's cloned pages share: a clone keeps the handles of its template, which point into the
// template; re-aim such a handle at the component of the same name in the clone's own tree.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <string>

namespace zeph::own_parts {

inline engine::GameObject* FindNamed(engine::Transform* root, const std::string& name) {
    if (root->gameObject()->Name() == name) return root->gameObject();
    for (int i = 0; i < root->ChildCount(); ++i)
        if (engine::GameObject* found = FindNamed(root->GetChild(i), name)) return found;
    return nullptr;
}

inline engine::GameObject* Own(engine::Component* owner, engine::GameObject* part) {
    if (part == nullptr || part->transform()->IsChildOf(owner->transform())) return part;
    return FindNamed(owner->transform(), part->Name());
}

template <typename T>
void KeepOwn(engine::Component* owner, engine::Handle<T>& field) {
    T* current = field.Get();
    if (current == nullptr || current->transform()->IsChildOf(owner->transform())) return;
    engine::GameObject* mine = Own(owner, current->gameObject());
    field = mine ? mine->template GetComponent<T>() : nullptr;
}

inline void KeepOwn(engine::Component* owner, engine::Handle<engine::GameObject>& field) {
    field = Own(owner, field.Get());
}

inline void KeepOwn(engine::Component* owner, engine::Handle<engine::Transform>& field) {
    engine::GameObject* mine = Own(owner, field ? field->gameObject() : nullptr);
    field = mine ? mine->transform() : nullptr;
}

}  // namespace zeph::own_parts
