/*
 * Keeps one static table from image to grey material, so that a changed ratio can reach the images
 * sharing it. PutGray only registers an image; its grey value changes when ApplyGray next runs for
 * that material.
 */
#include "QelUI/GrayMaterial.h"

#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

#include <map>

namespace zeph {

namespace {

// Which images carry a grey material. Keyed by the image, checked against its life on every look-up.
struct GrayEntry {
    engine::Handle<engine::Image> image;
    std::shared_ptr<GrayMaterial> material;
};
std::map<const engine::Image*, GrayEntry>& GrayMaterials() {
    static std::map<const engine::Image*, GrayEntry> table;
    return table;
}

}  // namespace

void PutGray(engine::Image* image, const std::shared_ptr<GrayMaterial>& material) {
    // Entries of destroyed images are swept out only here, so the other functions must check the
    // handle themselves.
    std::erase_if(GrayMaterials(), [](const auto& kv) { return !kv.second.image; });
    GrayMaterials()[image] = {image, material};
}

void ApplyGray(const std::shared_ptr<GrayMaterial>& material) {
    if (!material) return;
    for (auto& [key, entry] : GrayMaterials()) {
        if (engine::Image* image = entry.image.Get(); image && entry.material == material) {
            image->grey = material->_GrayRatio;
        }
    }
}

std::shared_ptr<GrayMaterial> GrayMaterialOf(const engine::Image* image) {
    auto it = GrayMaterials().find(image);
    // A new image can be allocated at a dead one's address, so finding the key is not enough: the
    // handle must still lead to this image.
    if (it == GrayMaterials().end() || it->second.image.Get() != image) return nullptr;
    return it->second.material;
}

}  // namespace zeph
