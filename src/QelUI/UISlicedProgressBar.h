#pragma once
// A bar that grows from its left edge to maxWidth · progress, never thinner than minWidthHide unless 0.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace zeph {

class UISlicedProgressBar : public engine::ComponentT<UISlicedProgressBar> {
  public:
    float maxWidth = 256;
    float minWidthHide = 8;
    float _progress = 1;
    engine::Handle<engine::RectTransform> rect;

    void Awake() override;
    [[nodiscard]] float progress() const { return _progress; }
    void SetProgress(float value);
    void Refresh();
};

}  // namespace zeph
