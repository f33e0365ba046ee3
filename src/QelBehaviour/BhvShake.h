#pragma once
// BhvShake: jitters its object's local position for a while, optionally decaying and optionally riding
// on other motion (moveingMode) instead of returning to where it began. Draws from the engine's uniform
// source.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph {

class BhvShake : public engine::ComponentT<BhvShake> {
  public:
    // Jitter about the current position each frame, and leave it where it is at the end.
    bool moveingMode = false;
    bool decayMode = false;
    float damping = 0.01f;
    float shakeTime = 0.5f;
    engine::Vec3 intensity{0.05f, 0.05f, 0.05f};
    engine::Vec3 _intensity{0.05f, 0.05f, 0.05f};
    engine::Vec3 _originPos;
    bool isShaking = false;
    float _timer = 0.5f;

    static void RegisterMethods(engine::MethodTable<BhvShake>& t);

    void Awake() override;
    void Update() override;

    // time <= 0 shakes for shakeTime. A shake restarted mid-shake keeps its first origin.
    void Shake(float time = 0.5f, float intensityScale = 1.0f);
    void OnEventShake() { Shake(0.5f, 1.0f); }
};

}  // namespace zeph
