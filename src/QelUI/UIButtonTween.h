#pragma once
// A PresetTween that plays on its button's click.

#include "QelUI/PresetTween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/widgets/Button.h"

namespace zeph {

class UIButtonTween : public engine::ComponentT<UIButtonTween, PresetTween> {
  public:
    engine::Handle<engine::Button> button;
    // Does not take the rest scale from the object: a punch always starts from (1, 1, 1).
    void Start() override;
};

}  // namespace zeph
