#pragma once
// The grey ratio "_GrayRatio" (0 own colours, 1 fully grey) shared by every image that carries the
// material; SetIsGray writes it and every image that carries it draws it (Graphic::grey).

#include <memory>

namespace zeph::engine {
class Image;
}

namespace zeph {

struct GrayMaterial {
    float _GrayRatio = 0;
};

// Marks `image` as drawn with `material` (the last grey component to ask wins the image).
void PutGray(engine::Image* image, const std::shared_ptr<GrayMaterial>& material);
// The material's ratio, drawn by every live image that still carries it (another grey component may
// have taken an image over since).
void ApplyGray(const std::shared_ptr<GrayMaterial>& material);
// The grey material an image carries, or null (images without one keep their own colours).
std::shared_ptr<GrayMaterial> GrayMaterialOf(const engine::Image* image);

}  // namespace zeph
