#pragma once
// Shows the sprite of a list on an image by index (the per-language frame component swaps the list).

#include "QelUI/IUIIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

#include <memory>
#include <vector>

namespace zeph {

class UIFrameIndex : public engine::ComponentT<UIFrameIndex>, public IUIIndex {
  public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    bool lockedSize = false;  // false: the image takes its sprite's native size
    engine::Handle<engine::Image> targetImage;
    int _index = 0;

    void Awake() override;
    [[nodiscard]] int index() const override { return _index; }
    void SetIndex(int value) override;
    void UpdateFromIndex(int value);
    [[nodiscard]] engine::Image* GetImage();
};

}  // namespace zeph
