#pragma once
// ComboTip: the combo banner of the level screen, shown with its sound after a turn in which many balls
// fell. Banners above `maxNum` are not shown as asked: one of the lower ones is drawn instead.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <string>

namespace zeph {

class ComboTip : public engine::ComponentT<ComboTip> {
  public:
    engine::Handle<engine::Transform> trsTip;  // carries the image that shows the banner
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    std::string atlasNameTemplate = "*";  // "*" stands for the banner's index
    int maxNum = 2;
    int shownIndex = 0;

    void Show(int index);
    void Hide();
    // The sprite name of banner `index`: the template with every "*" replaced by the index.
    [[nodiscard]] std::string SpriteName(int index) const;
};

}  // namespace zeph
