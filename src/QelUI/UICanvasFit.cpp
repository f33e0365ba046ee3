/*
 * Switches the scaler to height matching on wide screens and keeps the instance that woke last
 * reachable through Instance.
 */
#include "QelUI/UICanvasFit.h"

#include "engine/ui/UI.h"

namespace zeph {

namespace {

float ScreenRatio() {
    const engine::Vec2 s = engine::UI::ScreenSize();
    // 1080 by 1920 gives 0.5625, below the 0.7 limit in Awake.
    return s.y > 0 ? s.x / s.y : 0;
}

engine::Handle<UICanvasFit>& LiveFit() {
    static engine::Handle<UICanvasFit> live;
    return live;
}

}  // namespace

UICanvasFit* UICanvasFit::Instance() {
    return LiveFit().Get();
}

float UICanvasFit::GetScreenRatioVertical() {
    return ScreenRatio();
}

void UICanvasFit::Awake() {
    LiveFit() = this;
    scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (ScreenRatio() >= 0.7f && scaler) {
        scaler->matchWidthOrHeight = 1;
        isMatchedHeightFull = true;
    }
}

void UICanvasFit::OnDestroy() {
    // Only the current holder clears the handle, so destroying an older instance leaves its
    // successor reachable.
    if (LiveFit().Get() == this) LiveFit().Reset();
}

}  // namespace zeph
