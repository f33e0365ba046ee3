/*
 * Scales its object once, on waking, by how far the screen's aspect is from 9:16.
 */
#include "screens/SpriteAutoFIt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UI.h"

namespace zeph {

engine::Vec3 SpriteAutoFIt::CoverScale(float width, float height) {
    if (width <= 0 || height <= 0) return engine::Vec3::One();
    const float a = width / height;
    // At 1080 x 2400, a is 0.45 and y becomes 0.5625 / 0.45 = 1.25.
    if (a < kDesignAspect) return {1, kDesignAspect / a, 1};
    return {a / kDesignAspect, 1, 1};
}

void SpriteAutoFIt::Awake() {
    if (gameObject()->Name().find("gameContainer") != std::string::npos) return;
    const engine::Vec2 screen = engine::UI::ScreenSize();
    transform()->SetLocalScale(CoverScale(screen.x, screen.y));
}

}  // namespace zeph
