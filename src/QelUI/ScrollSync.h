/*
 * Makes targetScroll follow the scroll view on this object, vertically only. Awake finds the own
 * view, while the target has to be assigned from outside.
 */
#pragma once
// A scroll view that follows another.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace zeph {

class ScrollSync : public engine::ComponentT<ScrollSync> {
  public:
    // While this is unset, LateUpdate does nothing.
    engine::Handle<engine::ScrollRect> targetScroll;
    engine::Handle<engine::ScrollRect> ownScroll;

    void Awake() override { ownScroll = gameObject()->GetComponent<engine::ScrollRect>(); }
    void LateUpdate() override;
};

}  // namespace zeph
