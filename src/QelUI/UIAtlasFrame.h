#pragma once
// Shows a sprite of a sprite atlas on the own image, by index (through a name template where every "*"
// is the index) or by frame name.

#include "engine/core/Component.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <string>

namespace zeph {

class UIAtlasFrame : public engine::ComponentT<UIAtlasFrame> {
  public:
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    std::shared_ptr<const engine::Sprite> defaultSprite;
    std::string atlasNameTemplate = "*";
    bool lockedSize = false;
    bool indexMode = false;
    bool afterCreate = false;
    int _index = 0;
    int indexMax = 99999;
    std::string _frameName;

    void Awake() override { afterCreate = true; }

    [[nodiscard]] int index() const { return _index; }
    void SetIndex(int value);
    [[nodiscard]] const std::string& frameName() const { return _frameName; }
    void SetFrameName(const std::string& name);
    void ResetImageSprite(const std::string& name);
    [[nodiscard]] std::string GetNameFromTemplate(int index) const;
    // A uniform index with min <= value < max; max <= min gives min.
    void SetRandomIndex(int min, int max);
    void SetRandomFrameName();

  private:
    // False when the atlas lacks the frame and a default sprite stands in (the image is then kept).
    bool Show(const std::string& name);
};

}  // namespace zeph
