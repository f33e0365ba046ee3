/*
 * Holds the settings and counts of a bar whose width grows with its slots. The Set methods clamp,
 * store and show a count but skip an unchanged one, while the Update methods show the given count
 * without storing it.
 */
#pragma once
// UIAmountBar shows slots and filled slots through two switches and sizes itself to the slots.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/widgets/Slider.h"

namespace zeph {

class UIAmountBar : public engine::ComponentT<UIAmountBar> {
  public:
    engine::Handle<UISwitchChild> amountSwitchChild;
    engine::Handle<UISwitchChild> indexSwitchChild;
    float minWidth = 100;
    float offsetWidth = 40;
    int maxCountLimit = 10;
    // Writing these fields directly changes nothing on screen until an Update method is called.
    int _maxCount = 10;
    int _curCount = 10;

    [[nodiscard]] int maxCount() const { return _maxCount; }
    void SetMaxCount(int count);
    [[nodiscard]] int curCount() const { return _curCount; }
    void SetCurCount(int count);
    void UpdateMaxCountChange(int count);
    void UpdateCurCountChange(int count);
    [[nodiscard]] engine::Vec3 GetChildPosition(int index) const;
};

}  // namespace zeph
