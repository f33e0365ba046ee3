#pragma once
// BhvSpriteIndex: shows entry `index` of a sprite array on its object's sprite renderer (a ball's
// colour, a guide dot). Out-of-range indexes are clamped; an empty entry shows no sprite.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/SpriteRenderer.h"

#include <optional>
#include <vector>

namespace zeph {

class BhvSpriteIndex : public engine::ComponentT<BhvSpriteIndex> {
  public:
    std::vector<std::optional<engine::Sprite>> sprites;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;

    void Awake() override;

    [[nodiscard]] int index() const { return _index; }
    void index(int value);
    void UpdateFromIndex(int value);

  private:
    int _index = 0;
};

}  // namespace zeph
