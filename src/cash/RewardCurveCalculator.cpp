#include "cash/RewardCurveCalculator.h"

#include "engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace zeph {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The easing curves, t from 0 to 1.
float Ease(int kind, float t) {
    switch (kind) {
        case 1:
            return (t == 0.0f || t == 1.0f) ? t : std::sin(t * kPi / 2.0f);
        case 2:
            return -t * (t - 2.0f);
        case 3: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case 4: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        default:
            return t;
    }
}

// The whole part towards zero; a value past int's range (or not a number, from a stage with no length)
// saturates (or is 0) rather than being converted out of range.
int WholePart(float value) {
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

const char* RewardAddTypeName(RewardAddType type) {
    switch (type) {
        case RewardAddType::Big:
            return "Big";
        case RewardAddType::Normal:
            return "Normal";
        case RewardAddType::Small:
            return "Small";
        case RewardAddType::Custom:
            return "Custom";
    }
    return "Unknown";
}

float RewardCurveCalculator::CurveValue(float x) const {
    if (!hasCurrent_) return 0.0f;
    if (x >= totalSteps_) return 1.0f;
    return Ease(curveKind_, x / totalSteps_);
}

int RewardCurveCalculator::GetGrant(const FRBAccountStage& stage, RewardAddType type) {
    // Sums in 64 bits: a loaded stage may hold any two ints.
    const std::int64_t granted = std::int64_t{stage.grantedSum} + stage.extraSum;
    if (granted >= stage.target) return 0;
    totalSteps_ = stage.totalSteps;
    curveKind_ = stage.curveKind;
    hasCurrent_ = true;

    float step = 0.0f;
    switch (type) {
        case RewardAddType::Big:
            step = stage.bigStep;
            break;
        case RewardAddType::Normal:
            step = 1.0f;
            break;
        case RewardAddType::Small:
            step = stage.smallStep;
            break;
        case RewardAddType::Custom:
            break;
    }
    if (type != RewardAddType::Custom)
        raw_ =
            (CurveValue(stage.curStep + step) - CurveValue(stage.curStep)) * static_cast<float>(stage.target);

    const float value = raw_ * engine::Random::Range(0.8f, 1.2f);
    std::int64_t grant = WholePart(value);
    const std::int64_t left = stage.target - granted;  // above 0 here
    // On the last step a remainder smaller than a fifth of the step is paid at once.
    if (stage.curStep + step >= stage.totalSteps && raw_ * 0.2f > static_cast<float>(left - grant))
        grant = left;
    return static_cast<int>(grant < left ? grant : left);
}

float RewardCurveCalculator::InverseCurve(const FRBAccountStage& stage, float amount) const {
    // Outside 0..1 the roots and the arc sine have no value: a target that is not positive pays out
    // nothing, and an amount past the target sits at the curve's end.
    if (stage.target <= 0) return 0.0f;
    const float y = std::clamp(amount / static_cast<float>(stage.target), 0.0f, 1.0f);
    float x = y;
    switch (stage.curveKind) {
        case 2:
            x = 1.0f - std::sqrt(1.0f - y);
            break;
        case 3:
            x = 1.0f - static_cast<float>(std::pow(static_cast<double>(1.0f - y), 0.3333333432674408));
            break;
        case 1:
        case 4:
            // Both take the sine's inverse.
            x = (y == 0.0f || y == 1.0f) ? y : std::asin(y) * 2.0f / kPi;
            break;
        default:
            break;
    }
    return x * stage.totalSteps;
}

}  // namespace zeph
