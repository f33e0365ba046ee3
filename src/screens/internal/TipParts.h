#pragma once
// What the tips share: their own label, the fading group, the outline of the label, and the way back to
// the pool.

#include "QelUtils/pools/EasyPoolMgr.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

#include <string_view>

namespace zeph::tip_parts {

// A pooled copy is cloned from its template with the template's handles: its label field still points
// into the template. Re-aim such a handle at the copy's own component of that type.
template <typename T>
void KeepOwn(engine::Component* owner, engine::Handle<T>& field) {
    if (T* current = field.Get(); current && current->transform()->IsChildOf(owner->transform())) return;
    field = owner->template GetComponentInChildren<T>(true);
}

inline engine::CanvasGroup* GroupOf(engine::GameObject* go) {
    auto* group = go->GetComponent<engine::CanvasGroup>();
    return group ? group : go->AddComponent<engine::CanvasGroup>();
}

inline engine::Outline* OutlineOf(const engine::Handle<engine::Text>& text) {
    return text ? text->GetComponent<engine::Outline>() : nullptr;
}

inline void PutBack(const engine::Handle<engine::GameObject>& self, std::string_view pool) {
    if (engine::GameObject* tip = self.Get())
        if (EasyPoolMgr* pools = EasyPoolMgr::I()) pools->PutTarget(pool, tip);
}

}  // namespace zeph::tip_parts
