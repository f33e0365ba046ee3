#pragma once
// Sizes a UI object reports to the layout groups and size fitters: minimum, preferred and flexible
// (a share of the space left over), per axis. ILayoutElement is what graphics and groups implement;
// LayoutElement is the component that overrides them by hand (values below 0 mean "not set"), and
// ignoreLayout takes its object out of its parent group's layout.

#include "engine/core/Component.h"

namespace zeph::engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    [[nodiscard]] virtual float minWidth() const { return -1.0f; }
    [[nodiscard]] virtual float preferredWidth() const { return -1.0f; }
    [[nodiscard]] virtual float flexibleWidth() const { return -1.0f; }
    [[nodiscard]] virtual float minHeight() const { return -1.0f; }
    [[nodiscard]] virtual float preferredHeight() const { return -1.0f; }
    [[nodiscard]] virtual float flexibleHeight() const { return -1.0f; }
    // Where several elements on one object set a value, the highest priority wins (then the largest).
    [[nodiscard]] virtual int layoutPriority() const { return 0; }
};

class LayoutElement : public ComponentT<LayoutElement>, public ILayoutElement {
  public:
    bool ignoreLayout = false;
    float minWidthValue = -1.0f, preferredWidthValue = -1.0f, flexibleWidthValue = -1.0f;
    float minHeightValue = -1.0f, preferredHeightValue = -1.0f, flexibleHeightValue = -1.0f;
    int priority = 1;

    [[nodiscard]] float minWidth() const override { return minWidthValue; }
    [[nodiscard]] float preferredWidth() const override { return preferredWidthValue; }
    [[nodiscard]] float flexibleWidth() const override { return flexibleWidthValue; }
    [[nodiscard]] float minHeight() const override { return minHeightValue; }
    [[nodiscard]] float preferredHeight() const override { return preferredHeightValue; }
    [[nodiscard]] float flexibleHeight() const override { return flexibleHeightValue; }
    [[nodiscard]] int layoutPriority() const override { return priority; }
};

class RectTransform;

// Queries over every enabled ILayoutElement on an object. Axis 0 is horizontal, 1 vertical. Minimum
// and flexible default to 0; preferred is at least the minimum.
namespace layout_utility {
[[nodiscard]] float GetMinSize(const RectTransform* rt, int axis);
[[nodiscard]] float GetPreferredSize(const RectTransform* rt, int axis);
[[nodiscard]] float GetFlexibleSize(const RectTransform* rt, int axis);
[[nodiscard]] bool IgnoresLayout(const RectTransform* rt);
}  // namespace layout_utility

}  // namespace zeph::engine
