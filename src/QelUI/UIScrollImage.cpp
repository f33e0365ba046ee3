#include "QelUI/UIScrollImage.h"

#include "engine/time/Time.h"

namespace zeph {

void UIScrollImage::Awake() {
    // The engine's raw image carries its own texture rect, so no material of its own is needed.
    image = gameObject()->GetComponent<engine::RawImage>();
}

void UIScrollImage::Update() {
    offset -= velocity * engine::Time::DeltaTime();
    if (engine::RawImage* raw = image.Get()) {
        raw->uvRect.x = offset.x;
        raw->uvRect.y = offset.y;
    }
}

}  // namespace zeph
