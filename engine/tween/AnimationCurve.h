#pragma once
// A keyframed curve: keys with in and out tangents, evaluated as cubic Hermite segments. Tweens use one
// as a custom ease; game code may evaluate one directly.

#include <vector>

namespace zeph::engine {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time. Keys with a non-finite time are dropped
    // with a warning.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // A straight line from (0, 0) to (1, 1), the curve an ease slot holds when nothing else is given.
    static AnimationCurve Linear();

    void AddKey(const CurveKey& key);
    [[nodiscard]] const std::vector<CurveKey>& Keys() const { return keys_; }

    // Outside the keys the curve holds the first or last value; an empty curve reads 0. An infinite
    // tangent on either side of a segment makes it a step that holds the left key's value.
    [[nodiscard]] float Evaluate(float time) const;

    // Maps 0..1 onto the curve's own time span, first key to last.
    [[nodiscard]] float EvaluateNormalised(float t) const;

  private:
    std::vector<CurveKey> keys_;
};

}  // namespace zeph::engine
