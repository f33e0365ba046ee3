/*
 * Picks a random star position about the centre: at 1080 x 1920, x spans -540 to 540, and y -960
 * to 960 on layer 0 but 192 to 960 elsewhere.
 */
#include "audio_fx/UIStarBgCreate.h"

#include "QelUtils/MyRandom.h"
#include "engine/platform/Platform.h"

namespace zeph {

engine::Vec3 UIStarBgCreate::GetPos(int layer) const {
    const engine::ScreenSize screen = engine::Platform::GetScreenSize();
    const float width = static_cast<float>(screen.width);
    const auto half = static_cast<float>(screen.height / 2);
    const float x = MyRandom::Range(-width * 0.5f, width * 0.5f);
    const float y = layer == 0 ? MyRandom::Range(-half, half) : MyRandom::Range(half / 5, half);
    return {x, y, 0};
}

}  // namespace zeph
