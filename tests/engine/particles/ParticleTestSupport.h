#pragma once
// Shared by the particle tests: the core tests' fixture and frame stepper, with the engine's random
// source seeded, and settings that make counting easy (long lives, no motion, no play on awake).

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/random/Random.h"
#include "tests/engine/core/CoreTestSupport.h"

namespace zeph::engine::testing {

inline ParticleSettings CountingSettings() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.startLifetime = MinMaxCurve::Constant(100.0f);
    s.startSpeed = MinMaxCurve::Constant(0.0f);
    s.rateOverTime = 0.0f;
    s.duration = 1.0f;
    s.loop = false;
    s.shape.type = ParticleShapeType::Point;
    return s;
}

class ParticleTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Random::Seed(1234);
    }

    ParticleSystem* MakeSystem(const ParticleSettings& s, const char* name = "ps",
                               GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        return go->AddComponent<ParticleSystem>(s);
    }
};

}  // namespace zeph::engine::testing
