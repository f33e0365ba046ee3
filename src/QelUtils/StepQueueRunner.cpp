/*
 * Connects step queues to the frame loop: a runner's Update ticks either the shared queue or the
 * one it holds itself.
 */
#include "QelUtils/StepQueueRunner.h"

#include "QelUtils/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace zeph {

namespace {

StepQueue& GlobalQueue() {
    static StepQueue global;
    return global;
}

}  // namespace

void StepQueueRunner::Update() {
    (drivesGlobal_ ? GlobalQueue() : own_).Tick(engine::Time::DeltaTime());
}

StepQueue& StepQueue::Global() {
    // The handle turns empty when the runner is destroyed, and the next call makes a new one.
    // Steps still queued survive that, because the queue is a separate static.
    static engine::Handle<StepQueueRunner> driver;
    if (!driver) {
        auto* go = engine::GameObject::Create("[" + TypeName<StepQueueRunner>() + "]");
        engine::KeepAcrossScenes(go);
        auto* runner = go->AddComponent<StepQueueRunner>();
        runner->drivesGlobal_ = true;
        driver = runner;
    }
    return GlobalQueue();
}

StepQueue& StepQueue::Get(engine::Component& component) {
    engine::GameObject* go = component.gameObject();
    for (StepQueueRunner* runner : go->GetComponents<StepQueueRunner>()) {
        // A runner that drives the shared queue is passed over, so its object can still get an
        // independent one.
        if (!runner->drivesGlobal_) return runner->own_;
    }
    return go->AddComponent<StepQueueRunner>()->own_;
}

}  // namespace zeph
