#pragma once
// Scrolls the texture of the raw image on its object: the texture rect moves by -velocity per second.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/RawImage.h"

namespace zeph {

class UIScrollImage : public engine::ComponentT<UIScrollImage> {
  public:
    engine::Vec2 velocity;
    engine::Vec2 offset;
    engine::Handle<engine::RawImage> image;

    void Awake() override;
    void Update() override;
};

}  // namespace zeph
