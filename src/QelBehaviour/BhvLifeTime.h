#pragma once
// BhvLifeTime: ends its object's life after a time — destroys it or hides it — and tells the scene
// through onLifeTimeEnd. A hidden object counts down afresh once shown again.

#include "QelBehaviour/BhvEvent.h"
#include "engine/core/Component.h"

namespace zeph {

class BhvLifeTime : public engine::ComponentT<BhvLifeTime> {
  public:
    enum class DestoryMode { Destory = 0, Hide = 1 };

    float lifeTime = 1.0f;
    float lifeTimeMax = 1.0f;
    BhvEvent onLifeTimeEnd;
    DestoryMode destoryMode = DestoryMode::Destory;

    void Start() override;
    void Update() override;

    void ResetLifeTime();
    // The end action: refill the countdown, raise onLifeTimeEnd, then destroy or hide by destoryMode.
    void CheckRecovery();
};

}  // namespace zeph
