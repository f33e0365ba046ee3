#pragma once
// A switch widget that turns an index into which children are on and leaves on and off to a
// subclass.

#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zeph {

class UISwitchBase : public engine::ComponentT<UISwitchBase> {
  public:
    using MODE = SwitchRule::MODE;

    engine::Handle<engine::Transform> parent;
    MODE mode = MODE::SELECT_ONE;
    int _index = 0;
    bool isReverse = false;

    void Awake() override;
    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    void UpdateFromIndex(int value);
    [[nodiscard]] int GetMaxIndex() const;

  protected:
    UISwitchBase() = default;
    UISwitchBase(const UISwitchBase&) = default;
    virtual void UpdateChild(engine::Transform* child, bool isOn) = 0;

  private:
    [[nodiscard]] engine::Transform* Parent() const;
};

}  // namespace zeph
