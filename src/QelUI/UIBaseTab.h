#pragma once
// Tab strips over the children of an object: each child becomes a button, a click selects that child's
// tab and the strip tells its listeners. UIGroupTab and the page view's dots are other strips.

#include "engine/core/Component.h"
#include "engine/ui/events/UiEvent.h"

#include <functional>

namespace zeph {

class UIBaseTab : public engine::ComponentT<UIBaseTab> {
  public:
    using TabChangeEvent = engine::UiEvent<int>;
    using TabUpdateEvent = engine::UiEvent<engine::GameObject*, bool>;

    TabChangeEvent onTabChange;
    int curIndex = 0;

    virtual void Init();
    void _UpdateTab(int index);
    void UpdateBindEvent();
    void _OnButtonDown(int index);
    void ForceToggle(int index);
    void ToggleTab(int index) { _OnButtonDown(index); }
    void NextTab() { _OnButtonDown(curIndex + 1); }
    void BackTab() { _OnButtonDown(curIndex - 1); }
    void ForceUpdateDisplay(int index) { _UpdateTab(index); }

  protected:
    UIBaseTab() = default;
    UIBaseTab(const UIBaseTab&) = default;
    virtual void UpdateTabState(engine::GameObject* tab, bool isSelected) = 0;
    virtual void OnButtonDown(int index) { (void)index; }

  private:
    [[nodiscard]] int ClampTab(int index) const;
    void Select(int index);
};

}  // namespace zeph
