#include "engine/particles/ColorGradient.h"

#include <vector>

namespace zeph::engine {
namespace {

// Blends the keys around `t` through `get` (which reads the channels of one key into out[0..n)).
// The nearest key at or before t and the nearest after it are found in one pass, so the keys need not
// be sorted.
template <class Key, class Get>
void Blend(const std::vector<Key>& keys, float t, int n, float* out, Get get) {
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        if (k.time <= t) {
            if (!before || k.time >= before->time) before = &k;
        } else if (!after || k.time < after->time) {
            after = &k;
        }
    }
    float a[3], b[3];
    if (before && after) {
        get(*before, a);
        get(*after, b);
        const float u = (t - before->time) / (after->time - before->time);
        for (int i = 0; i < n; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
    } else if (before || after) {
        get(before ? *before : *after, out);
    }
}

}  // namespace

ParticleColor ColorGradient::Evaluate(float t) const {
    float rgb[3] = {1.0f, 1.0f, 1.0f};
    float alpha[1] = {1.0f};
    Blend(colorKeys, t, 3, rgb, [](const GradientColorKey& k, float* o) {
        o[0] = k.r;
        o[1] = k.g;
        o[2] = k.b;
    });
    Blend(alphaKeys, t, 1, alpha, [](const GradientAlphaKey& k, float* o) { o[0] = k.alpha; });
    return {rgb[0], rgb[1], rgb[2], alpha[0]};
}

}  // namespace zeph::engine
