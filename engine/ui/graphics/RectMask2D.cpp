/*
 * Makes sure the clipping object has a RectTransform on waking.
 */
#include "engine/ui/graphics/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace zeph::engine {

void RectMask2D::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace zeph::engine
