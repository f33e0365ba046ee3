#pragma once
// Rolls toward a new value as UIRollNumber does, without text, and drives a slider.

#include "QelUI/UIRollNumber.h"
#include "engine/core/Component.h"
#include "engine/ui/graphics/Text.h"

namespace zeph {

class UIRollCustom : public engine::ComponentT<UIRollCustom>, public RollState {
  public:
    enum class ComponentType { Text = 0, Slider = 1 };
    ComponentType compType = ComponentType::Text;

    static void RegisterMethods(engine::MethodTable<UIRollCustom>& t) {
        t.Add("ActiveScroll", &UIRollCustom::ActiveScroll);
    }

    void Awake() override;
    void Update() override;

    [[nodiscard]] float targetValue() const { return _targetValue; }
    void SetTargetValue(float v);
    void ScrollTo(float target) { SetTargetValue(target); }
    void Scroll();
    void ActiveScroll();
    void Stop();
    void UpdateComp();
};

}  // namespace zeph
