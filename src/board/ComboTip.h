#pragma once
// ComboTip: the combo banner of the level screen, shown with its sound after a turn in which many balls
// fell. Banners above `maxNum` are not shown as asked: one of the lower ones is drawn instead. Each banner
// has its picture in the atlas and, when the scene gives them, its words (localised); with `showSeconds` set
// the banner pops in and hides itself that long after its last show.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/MethodTable.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/graphics/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace zeph {

class ComboTip : public engine::ComponentT<ComboTip> {
  public:
    engine::Handle<engine::Transform> trsTip;  // carries the image that shows the banner
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    std::string atlasNameTemplate = "*";  // "*" stands for the banner's index
    int maxNum = 2;
    int shownIndex = 0;
    engine::Handle<engine::Text> tipText;  // the banner's words, when it has any
    std::vector<std::string> tipWordKeys;  // the text keys of banner 0's words, 1's, ...
    float showSeconds = 0;                 // the banner hides itself this long after a show; 0: never

    static void RegisterMethods(engine::MethodTable<ComboTip>& t) { t.Add("Hide", &ComboTip::Hide); }

    void Show(int index);
    void Hide();
    // The sprite name of banner `index`: the template with every "*" replaced by the index.
    [[nodiscard]] std::string SpriteName(int index) const;
};

}  // namespace zeph
