#pragma once
// Keeps an object at the moving end of a slider's fill.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/widgets/Slider.h"

namespace zeph {

class UISliderPin : public engine::ComponentT<UISliderPin> {
  public:
    engine::Handle<engine::Slider> slider;
    void Update() override;
};

}  // namespace zeph
