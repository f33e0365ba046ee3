/*
 * Sets the rect's offsets once, from Awake: zero on ordinary screens, fixed top and bottom insets
 * on screens that IsIPhoneX accepts.
 */
#include "QelUI/UISafeArea.h"

#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace zeph {

void UISafeArea::Awake() {
    rect = gameObject()->GetComponent<engine::RectTransform>();
    UpdateContent();
}

void UISafeArea::UpdateContent() {
    edgeRect.left = edgeRect.right = edgeRect.top = edgeRect.bottom = 0;
    if (IsIPhoneX()) {
        // Offsets are measured from the anchors with y upward, so a negative top lowers the upper
        // edge and a positive bottom raises the lower one.
        edgeRect.top = -52;
        edgeRect.bottom = 34;
    }
    if (engine::RectTransform* r = rect.Get()) {
        r->SetOffsetMin({edgeRect.left, edgeRect.bottom});
        r->SetOffsetMax({edgeRect.right, edgeRect.top});
    }
}

float UISafeArea::GetScreenRatioVertical() {
    const engine::Vec2 s = engine::UI::ScreenSize();
    // Width over height: 1080 x 1920 gives 0.5625, and 1080 x 2400 gives 0.45, which passes the
    // 0.5 test.
    return s.y > 0 ? s.x / s.y : 0;
}

bool UISafeArea::IsIPhoneX() {
    if (GetScreenRatioVertical() <= 0.5f) return true;
    const std::string model = engine::Platform::DeviceModel();
    for (const char* m : {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,6"}) {
        if (model == m) return true;
    }
    return false;
}

}  // namespace zeph
