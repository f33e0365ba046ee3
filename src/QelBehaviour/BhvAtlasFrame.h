#pragma once
// BhvAtlasFrame: shows a sprite of an atlas on its object's sprite renderer, chosen by name or by an
// index put into a name template ("coin_*" with index 12 shows "coin_12").

#include "engine/core/Component.h"
#include "engine/render/SpriteAtlas.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

class BhvAtlasFrame : public engine::ComponentT<BhvAtlasFrame> {
  public:
    std::shared_ptr<const engine::SpriteAtlas> atlas;
    // Shown when the atlas has no sprite of the asked name.
    std::optional<engine::Sprite> defaultSprite;
    // Every "*" becomes the index in decimal.
    std::string atlasNameTemplate = "*";
    int indexMax = 99999;

    BhvAtlasFrame() = default;
    BhvAtlasFrame(const BhvAtlasFrame&) = default;

    [[nodiscard]] int index() const { return _index; }
    // Clamped to [0, indexMax]; shows the templated name.
    void index(int value);
    [[nodiscard]] const std::string& frameName() const { return _frameName; }
    void frameName(std::string_view name);

    // Shows the named sprite and returns the name shown: the default sprite's when the atlas has no such
    // sprite, empty when nothing is shown.
    std::string ResetImageSprite(std::string_view name);
    [[nodiscard]] std::string GetNameFromTemplate(int index) const;
    // An index from min (inclusive) to max (exclusive), from the engine's uniform source.
    void SetRandomIndex(int min, int max);
    // Any sprite of the atlas, uniformly.
    void SetRandomFrameName();

  protected:
    void Show(std::string_view name);

    int _index = 0;
    std::string _frameName;
};

}  // namespace zeph
