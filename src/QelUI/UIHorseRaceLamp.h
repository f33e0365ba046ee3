#pragma once
// A vertical marquee: shows its children one at a time, sliding the next one in after a pause.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace zeph {

class UIHorseRaceLamp : public engine::ComponentT<UIHorseRaceLamp> {
  public:
    int index = 0;
    float height = 60;
    float transitionTime = 1;
    float displayTime = 1;

    void Start() override { ResetState(); }
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }
    void ResetState();
    engine::Routine RunRace();
};

}  // namespace zeph
