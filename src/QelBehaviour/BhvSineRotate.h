#pragma once
// BhvSineRotate: a wobble of its object about one of its parent's axes, in degrees given by the wave,
// on top of the rotation it had when it started (or at the last ResetState).

#include "QelBehaviour/SineBase.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvSineRotate : public engine::ComponentT<BhvSineRotate, SineBase> {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    engine::Quat _saveRotation;
    Axis rotateAxis = Axis::Z;

    BhvSineRotate() = default;
    BhvSineRotate(const BhvSineRotate&) = default;

    void ResetState();

  protected:
    void AfterInit() override { ResetState(); }
    void UpdateFromPhase(float value) override;
};

}  // namespace zeph
