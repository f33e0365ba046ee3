#pragma once
// Canvas scaling by the screen's shape, for the screens' templates (CanvasAutoFit is the plain form).

#include "QelUI/GrayMaterial.h"
#include "QelUI/UISwitchChild.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph {

class UICanvasFit : public engine::ComponentT<UICanvasFit> {
  public:
    engine::Handle<engine::CanvasScaler> scaler;
    bool isMatchedHeightFull = false;

    static UICanvasFit* Instance();
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] static float GetScreenRatioVertical();
};

}  // namespace zeph
