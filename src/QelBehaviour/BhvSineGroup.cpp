/*
 * Hands the group's settings to a BhvSine on each direct child and initialises it. Running Init
 * again reuses the components already there.
 */
#include "QelBehaviour/BhvSineGroup.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace zeph {

BhvSine* BhvSineGroup::GetBhvSine(engine::Transform* item) {
    engine::GameObject* go = item->gameObject();
    if (BhvSine* sine = go->GetComponent<BhvSine>()) return sine;
    return go->AddComponent<BhvSine>();
}

void BhvSineGroup::Init() {
    engine::Transform* t = transform();
    for (int k = 0; k < t->ChildCount(); ++k) {
        engine::Transform* child = t->GetChild(k);
        BhvSine* sine = GetBhvSine(child);
        if (!sine) continue;
        sine->period = period;
        sine->wave = wave;
        sine->movement = movement;
        sine->SetMagnitudeField(magnitude);
        // With periodOffset 0 and intervalTime 0.25, the third child (sibling index 2) gets an
        // offset of 0.5.
        sine->periodOffset = periodOffset + intervalTime * static_cast<float>(child->GetSiblingIndex());
        // The random share comes from the child's own magnitudeRandom; the group has no such
        // setting.
        sine->mag = magnitude + engine::Random::Value() * sine->magnitudeRandom;
        sine->Init();
    }
}

}  // namespace zeph
