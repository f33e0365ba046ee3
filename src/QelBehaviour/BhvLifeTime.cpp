/*
 * Counts down on each update and acts on the first one that starts below zero, so the end comes a
 * frame after the time is used up.
 */
#include "QelBehaviour/BhvLifeTime.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace zeph {

void BhvLifeTime::Start() {
    lifeTime = lifeTimeMax;
}

void BhvLifeTime::Update() {
    if (lifeTime >= 0.0f) {
        lifeTime -= engine::Time::DeltaTime();
    } else {
        CheckRecovery();
    }
}

void BhvLifeTime::ResetLifeTime() {
    lifeTime = lifeTimeMax;
}

void BhvLifeTime::CheckRecovery() {
    lifeTime = lifeTimeMax;
    // Listeners run before the object is destroyed or hidden, and destoryMode is read afterwards,
    // so a listener can still change it.
    onLifeTimeEnd.Invoke();
    switch (destoryMode) {
        case DestoryMode::Destory:
            engine::Destroy(gameObject());
            break;
        case DestoryMode::Hide:
            gameObject()->SetActive(false);
            break;
    }
}

}  // namespace zeph
