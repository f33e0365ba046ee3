/*
 * Stores a curve as a time-sorted key list and reads it back by cubic Hermite interpolation. Every
 * key enters through AddKey, so the sort order that Evaluate's binary search needs holds from
 * construction on. EvaluateNormalised only rescales its argument and leaves the rest to Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace zeph::engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) {
    keys_.reserve(keys.size());
    for (const CurveKey& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

void AnimationCurve::AddKey(const CurveKey& key) {
    if (!std::isfinite(key.time)) {
        log::Warn("AnimationCurve: key with a non-finite time dropped");
        return;
    }
    // upper_bound keeps keys with equal times in the order they were given.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN compares false with everything, so it is caught here. Past both guards the time lies
    // strictly between the first and last key, so the search below finds a key with a left
    // neighbour.
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *right;
    const CurveKey& a = *(right - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so span scales them to the segment. Linear() at 0.5
    // gives 0 + 0.125 + 0.5 - 0.125 = 0.5.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float AnimationCurve::EvaluateNormalised(float t) const {
    if (keys_.empty()) return 0.0f;
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    // With keys from 2 to 6, t = 0.25 reads the curve at time 3.
    return Evaluate(first + std::clamp(t, 0.0f, 1.0f) * (last - first));
}

}  // namespace zeph::engine
