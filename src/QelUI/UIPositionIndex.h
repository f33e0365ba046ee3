#pragma once
// Sets a transform's local position from a list by index.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace zeph {

class UIPositionIndex : public engine::ComponentT<UIPositionIndex> {
  public:
    std::vector<engine::Vec3> postions;
    bool afterCreate = false;
    engine::Handle<engine::Transform> targetTransform;
    int _index = 0;

    void Awake() override;
    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    // Moves only once the creation step has run.
    void UpdateFromIndex(int value);
};

}  // namespace zeph
