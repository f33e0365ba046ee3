#pragma once
// Keeps a number of copies of a template child.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace zeph {

class UILayoutFill : public engine::ComponentT<UILayoutFill> {
  public:
    int maxCount = 8;
    engine::Handle<engine::GameObject> templateObject;  // `template` in scene data; the first child if unset
    bool fillOnCreate = true;

    void Awake() override {
        if (fillOnCreate) FillChild(maxCount);
    }
    void FillChild(int count);
    void ForEachChild(const std::function<void(int, engine::Transform*)>& callback) const;
};

}  // namespace zeph
