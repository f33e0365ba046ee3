#pragma once
// Sizes its own rect to the layout size of what is on its object (a text, an image, a layout group):
// per axis, not at all, to the minimum, or to the preferred size. Runs with the layout in UI::Refresh,
// children's fitters before their parents', so a group can wrap fitted children in the same pass.

#include "engine/core/Component.h"
#include "engine/ui/layout/LayoutDriver.h"

namespace zeph::engine {

class ContentSizeFitter : public ComponentT<ContentSizeFitter>, public LayoutDriver {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Awake() override;
    void OnEnable() override { JoinRefresh(this); }
    void OnDisable() override { LeaveRefresh(); }
    void CollectLayoutInputs(LayoutInputs& out) const override;
    // Sizes the rect now: width first, since a wrapped text's height depends on it.
    void SetLayout();
};

}  // namespace zeph::engine
