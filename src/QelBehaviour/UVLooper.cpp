/*
 * Adds speed times scaled frame time to the sprite's texture offset each frame; without a
 * SpriteRenderer it does nothing.
 */
#include "QelBehaviour/UVLooper.h"

#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace zeph {

void UVLooper::Update() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) {
        const float dt = engine::Time::DeltaTime();
        renderer->textureOffset.x += uvSpeed.x * dt;
        renderer->textureOffset.y += uvSpeed.y * dt;
    }
}

}  // namespace zeph
