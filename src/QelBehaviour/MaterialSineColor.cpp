/*
 * Maps the wave to a blend between the renderer's starting colour and the target colour.
 */
#include "QelBehaviour/MaterialSineColor.h"

#include "engine/random/Random.h"
#include "engine/scene/SpriteRenderer.h"

#include <algorithm>

namespace zeph {

void MaterialSineColor::Start() {
    AfterInit();
    meshRenderer = GetComponent<engine::SpriteRenderer>();
    // Captured before this component tints anything, so it stays the fixed end of the blend.
    if (meshRenderer) currentColor = meshRenderer->colour;
}

void MaterialSineColor::AfterInit() {
    SetMagnitudeField(1.0f);
    mag = 1.0f + engine::Random::Value() * magnitudeRandom;
}

void MaterialSineColor::UpdateFromPhase(float v) {
    engine::SpriteRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    // A wave of -1 shows the starting colour, 0 an even mix and 1 the target colour. The clamp
    // holds the ends when the random share lifts the magnitude above 1.
    const float t = std::clamp((v + 1.0f) / 2.0f, 0.0f, 1.0f);
    renderer->colour = engine::Colour::Lerp(currentColor, targetColor, t);
}

}  // namespace zeph
