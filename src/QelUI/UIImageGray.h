#pragma once
// Greys out the images under an object.

#include "QelUI/GrayMaterial.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace zeph {

class UIImageGray : public engine::ComponentT<UIImageGray> {
  public:
    std::string shaderGray = "UI/Gray";
    std::vector<engine::Handle<engine::Image>> exitGrayArr;  // images that stay in colour (any number)
    std::shared_ptr<GrayMaterial> material;

    void Awake() override;
    void SetIsGray(bool gray);
};

}  // namespace zeph
