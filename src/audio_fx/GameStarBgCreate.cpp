/*
 * Picks random star positions, keeping all layers but the first in the upper part of the view.
 */
#include "audio_fx/GameStarBgCreate.h"

#include "QelUtils/MyRandom.h"

namespace zeph {

engine::Vec3 GameStarBgCreate::GetPos(int layer) const {
    const float x = MyRandom::Range(-6.5f, 6.5f);
    const float y = layer == 0 ? MyRandom::Range(-10.0f, 10.0f) : MyRandom::Range(3.5f, 10.0f);
    return {x, y, 0};
}

}  // namespace zeph
