/*
 * Holds the material of one image, which Awake creates and SetIsGray changes, so Awake has to run
 * first.
 */
#pragma once
// Greys out one image.

#include "QelUI/GrayMaterial.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace zeph {

class UIImageGraySingle : public engine::ComponentT<UIImageGraySingle> {
  public:
    std::string shaderGray = "UI/Gray";
    std::shared_ptr<GrayMaterial> material;

    void Awake() override;
    void SetIsGray(bool gray);
};

}  // namespace zeph
