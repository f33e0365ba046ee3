/*
 * Makes sure the mask's object has a RectTransform on waking.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/ui/RectTransform.h"

namespace zeph::engine {

void Mask::Awake() {
    EnsureRectTransform(gameObject());
}

}  // namespace zeph::engine
