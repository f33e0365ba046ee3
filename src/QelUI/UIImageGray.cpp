#include "QelUI/UIImageGray.h"

#include "QelUI/GrayMaterial.h"
#include "engine/tweenfx/TweenFx.h"

#include <unordered_set>

namespace zeph {

void UIImageGray::Awake() {
    // Any number of excluded images is accepted (the table once held ten).
    std::unordered_set<const engine::Image*> keep;
    for (const auto& image : exitGrayArr) {
        if (image) keep.insert(image.Get());
    }
    material = std::make_shared<GrayMaterial>();
    // Active means active below this object: the hierarchy's own flags may not be set yet while it is
    // being activated.
    const auto activeHere = [this](const engine::Image* image) {
        for (const engine::Transform* t = image->transform(); t; t = t->Parent()) {
            if (!t->gameObject()->ActiveSelf()) return false;
            if (t == transform()) return true;
        }
        return false;
    };
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        if (activeHere(image) && !keep.contains(image)) PutGray(image, material);
    }
    SetIsGray(false);
}

void UIImageGray::SetIsGray(bool gray) {
    if (material) material->_GrayRatio = gray ? 1.0f : 0.0f;
    ApplyGray(material);
}

}  // namespace zeph
