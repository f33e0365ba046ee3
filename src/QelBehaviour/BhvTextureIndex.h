#pragma once
// BhvTextureIndex: shows entry `index` of a texture array on its object's sprite renderer, keeping the
// sprite's rectangle. The engine has no shared materials, so only this renderer changes. Nothing changes
// until `index` is written.

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

#include <memory>
#include <vector>

namespace zeph {

class BhvTextureIndex : public engine::ComponentT<BhvTextureIndex> {
  public:
    std::vector<std::shared_ptr<engine::Texture>> textures;

    [[nodiscard]] int index() const { return _index; }
    void index(int value);
    void ChangeTexture();

  private:
    int _index = 0;
};

}  // namespace zeph
