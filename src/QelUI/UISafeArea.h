#pragma once
// Insets a rect on tall screens, so that its content stays clear of the notch and the corners.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

class UISafeArea : public engine::ComponentT<UISafeArea> {
  public:
    struct EdgeRect {
        bool Vertical = true;
        float left = 0, right = 0, top = 0, bottom = 0;
    };
    EdgeRect edgeRect;
    bool matchAllMode = true;
    engine::Handle<engine::RectTransform> rect;

    void Awake() override;
    void UpdateContent();
    [[nodiscard]] static bool IsIPhoneX();
    [[nodiscard]] static float GetScreenRatioVertical();
};

}  // namespace zeph
