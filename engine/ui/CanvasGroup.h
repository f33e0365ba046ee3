#pragma once
// Settings that cascade to every UI object below: alpha multiplies the drawn alpha, interactable false
// disables every selectable widget, blocksRaycasts false lets pointers pass through to what is below.
// ignoreParentGroups stops the groups above this one from counting here and below.

#include "engine/core/Component.h"

namespace zeph::engine {

class CanvasGroup : public ComponentT<CanvasGroup> {
  public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups at and above `t`.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    [[nodiscard]] static Effect EffectAt(const Transform* t);
};

}  // namespace zeph::engine
