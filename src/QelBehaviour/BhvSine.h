#pragma once
// BhvSine: a wave on one axis of its object's position, scale or rotation (or only a value to read).
// Position axes and the y/z angles follow outside moves: when other code shifts the object, the wave
// goes on about the new place instead of snapping back.

#include "QelBehaviour/SineBase.h"

namespace zeph {

class BhvSine : public engine::ComponentT<BhvSine, SineBase> {
  public:
    enum class Movement {
        horizontal = 0,
        vertical = 1,
        depth = 2,
        scale = 3,
        scaleX = 4,
        scaleY = 5,
        scaleZ = 6,
        eulerX = 7,
        eulerY = 8,
        eulerZ = 9,
        value = 10
    };

    Movement movement = Movement::horizontal;

    BhvSine() = default;
    BhvSine(const BhvSine&) = default;

    // Stores the movement and captures the base value again.
    void SetMovement(Movement m);

  protected:
    void AfterInit() override;
    void UpdateFromPhase(float value) override;

  private:
    [[nodiscard]] float ReadAxis() const;
    void WriteAxis(float v);
};

}  // namespace zeph
