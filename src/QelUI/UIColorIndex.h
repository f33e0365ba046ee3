#pragma once
// Colours graphics, shadow effects or listeners from a colour list by index. UIShadow is the drop-shadow
// effect a screen may put beside a graphic; this widget and the renderer read its effect colour.

#include "QelUI/IUIIndex.h"
#include "engine/core/Component.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/events/UiEvent.h"

#include <vector>

namespace zeph {

class UIShadow : public engine::ComponentT<UIShadow> {
  public:
    engine::UiColor effectColor{0, 0, 0, 0.5f};
    engine::Vec2 effectDistance{1, -1};
};

class UIColorIndex : public engine::ComponentT<UIColorIndex>, public IUIIndex {
  public:
    enum class TYPE { UIElement = 0, Shadow = 1, Event = 2 };

    std::vector<engine::UiColor> colors;
    TYPE type = TYPE::UIElement;
    int _index = 0;
    engine::UiEvent<engine::UiColor> colorEvent;
    engine::UiColor curColor = engine::UiColor::White();
    bool forEachChild = false;

    [[nodiscard]] int index() const override { return _index; }
    void SetIndex(int value) override;
    void UpdateFromIndex(int value);
    [[nodiscard]] engine::UiColor GetColor(int index) const;
};

}  // namespace zeph
