/*
 * Turns the main camera's left and right screen edges into world x values and writes them into the
 * object's colliders as offsets, once from Start, so a view that changes later needs another call.
 */
#include "board/UIWall.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/CameraComponent.h"
#include "engine/scene/SpriteRenderer.h"

namespace zeph {

void UIWall::UpdateWallEdge() {
    auto* camera = engine::CameraComponent::Main();
    const auto boxes = GetComponents<engine::BoxCollider2D>();
    // Returns before any collider is touched, so a failed call keeps the earlier offsets.
    if (!camera || boxes.size() < 3) {
        engine::log::Warn("UIWall: needs a main camera and three box colliders");
        return;
    }
    const engine::Camera& view = camera->GetCamera();
    const float midY = static_cast<float>(view.PixelHeight()) / 2.0f;
    const float left = view.ScreenToWorldPoint({0.0f, midY, kWallDepth}).x;
    const float right = view.ScreenToWorldPoint({static_cast<float>(view.PixelWidth()), midY, kWallDepth}).x;
    // Each wall's centre 0.75 beyond its edge.
    boxes[0]->SetOffset({left - 1.0f + 0.25f, 0.0f});
    // Edges at -3 and 3 give centres at -3.75 and 3.75; a box 1.5 wide then has its inner face on
    // the edge.
    boxes[1]->SetOffset({right + 1.0f - 0.25f, 0.0f});
    if (engine::SpriteRenderer* floor = srBottom.Get()) {
        const engine::Rect local = floor->LocalBounds();
        const engine::Vec3 lossy = floor->transform()->LossyScale();
        const float scale = floor->transform()->LocalScale().x;
        boxes[2]->SetOffset({0.0f, floor->transform()->Position().y});
        // The picture's world size, taken by its x scale on both sides.
        boxes[2]->SetSize({local.w * lossy.x * scale, local.h * lossy.y * scale});
    }
}

}  // namespace zeph
