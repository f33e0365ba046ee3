#pragma once
// What ParticleItem and UIParticleItem share: a particle object that stays hidden until PlayOnce shows it
// at a world position and plays it, then ends on its own after lifeTime seconds of scaled game time.
// The wait runs on the per-frame update; hiding or destroying the object first ends it without the end
// action.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace zeph::engine {
class ParticleSystem;
}

namespace zeph {

class ParticleItemBase : public engine::ComponentT<ParticleItemBase> {
  public:
    static constexpr int kHide = 1, kDestroy = 2;

    float lifeTime = 1;
    // 1 hides the object at the end, 2 destroys it; any other value leaves it shown.
    int endType = 0;

    // Hides the object, except when it wakes because PlayOnce is showing it: a copy made from a hidden
    // template first wakes inside its first PlayOnce, which must not hide it again.
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Returns at once; a PlayOnce during a play starts the lifetime afresh.
    void PlayOnce(engine::Vec3 pos);

    [[nodiscard]] bool IsPlaying() const { return playing_; }

  protected:
    // The system PlayOnce plays, or null (logged).
    [[nodiscard]] virtual engine::ParticleSystem* FindSystem() const = 0;

  private:
    bool showing_ = false;
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace zeph
