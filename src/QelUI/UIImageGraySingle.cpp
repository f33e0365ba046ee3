/*
 * Gives the image on its own object a new GrayMaterial, starts it in colour, and switches grey by
 * writing a ratio and reapplying the material.
 */
#include "QelUI/UIImageGraySingle.h"

#include "QelUI/GrayMaterial.h"
#include "QelUI/UIImageGray.h"

namespace zeph {

void UIImageGraySingle::Awake() {
    material = std::make_shared<GrayMaterial>();
    if (auto* image = gameObject()->GetComponent<engine::Image>()) PutGray(image, material);
    SetIsGray(false);
}

void UIImageGraySingle::SetIsGray(bool gray) {
    // Before Awake there is no material, so a call made then leaves no ratio behind.
    if (material) material->_GrayRatio = gray ? 1.0f : 0.0f;
    ApplyGray(material);
}

}  // namespace zeph
