#pragma once
// A tab strip that reports each child's selected state to one callback.

#include "QelUI/UIBaseTab.h"
#include "engine/core/Component.h"

#include <functional>

namespace zeph {

class UIGroupTab : public engine::ComponentT<UIGroupTab, UIBaseTab> {
  public:
    std::function<void(engine::GameObject*, bool)> onRefreshCell;

    void Start() override { Init(); }
    void SetInteractable(bool interactable);

  protected:
    void UpdateTabState(engine::GameObject* tab, bool isSelected) override {
        if (onRefreshCell) onRefreshCell(tab, isSelected);
    }
};

}  // namespace zeph
