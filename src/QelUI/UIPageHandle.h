#pragma once
// Shows one dot per page of a UIPageView, follows the pager and pages there when a dot is tapped.

#include "QelUI/UIBaseTab.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UIPageHandle : public engine::ComponentT<UIPageHandle, UIBaseTab> {
  public:
    void Init(int page, int pageMax);
    using UIBaseTab::Init;

  protected:
    void UpdateTabState(engine::GameObject* handle, bool selected) override;
    void OnButtonDown(int index) override;
};

}  // namespace zeph
