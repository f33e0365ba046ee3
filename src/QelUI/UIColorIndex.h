#pragma once
// Colours graphics, shadow effects or listeners from a colour list by index. The shadow effects are the
// engine's text Shadow and Outline components, so the colour set is the one drawn.

#include "QelUI/IUIIndex.h"
#include "engine/core/Component.h"
#include "engine/ui/UiColor.h"
#include "engine/ui/events/UiEvent.h"

#include <vector>

namespace zeph {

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
