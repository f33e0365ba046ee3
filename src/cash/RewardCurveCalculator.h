#pragma once
// RewardCurveCalculator: sizes the next practice grant of a stage. A grant pays the rise of the stage's
// curve over one step (Big, Normal or Small), times the stage's target, scaled by a random factor from
// 0.8 to 1.2 (the engine's uniform source) and clamped to what is left of the target.

#include "cash/RewardTablesData.h"

namespace zeph {

// Size class of a grant.
enum class RewardAddType { Big = 0, Normal = 1, Small = 2, Custom = 3 };

[[nodiscard]] const char* RewardAddTypeName(RewardAddType type);

class RewardCurveCalculator {
  public:
    // The next grant of `stage`, which becomes the current stage. Custom reuses the previous raw
    // (unscaled) amount; 0 before any computation.
    [[nodiscard]] int GetGrant(const FRBAccountStage& stage, RewardAddType type);
    // The current stage's curve at step x, 0 to 1 (1 from `totalSteps` on); 0 without a current stage.
    [[nodiscard]] float CurveValue(float x) const;
    // The step at which `stage`'s curve has paid out `amount`; 0 for a stage without a positive target.
    [[nodiscard]] float InverseCurve(const FRBAccountStage& stage, float amount) const;

  private:
    // The current stage's curve: its length and kind.
    float totalSteps_ = 0;
    int curveKind_ = 0;
    bool hasCurrent_ = false;
    float raw_ = 0;
};

}  // namespace zeph
