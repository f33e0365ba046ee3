#pragma once
// Brings the direct children of a panel in one after another (fade, slide from or towards the centre,
// scale, rise from below) and sends them out again in reverse order. The rest state of each child is
// recorded the first time it is seen and kept for the component's life.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <string>
#include <unordered_map>

namespace zeph {

struct GroupChildState {
    engine::Vec3 localPosition;
    engine::Vec3 localEulerAngles;
    engine::Vec3 localScale{1, 1, 1};
};

class UIGroupAnimate : public engine::ComponentT<UIGroupAnimate> {
  public:
    enum class AnimateType {
        Fade = 0,
        MoveCenterHorizontal = 1,
        MoveCenterVertical = 2,
        Scale = 3,
        MoveBottomToTop = 4
    };

    std::unordered_map<std::string, GroupChildState> restStates;  // by the child's id in decimal
    AnimateType animateType = AnimateType::Fade;
    bool isAutoStartAnimate = true;
    float speedPopIn = 0.5f;
    engine::Ease easePopIn = engine::Ease::OutSine;
    float easeValuePopIn = 1;
    float speedPopOut = 0.5f;
    engine::Ease easePopOut = engine::Ease::OutSine;
    float easeValuePopOut = 1;
    float offsetDelayTime = 0.1f;
    float delayTime = 0;

    void Start() override {
        if (isAutoStartAnimate) PopStart();
    }
    void OnDestroy() override { restStates.clear(); }
    void PopStart();
    void PopEnd();
    void ResetChildren();

  private:
    [[nodiscard]] static std::string Key(const engine::Transform* child);
};

}  // namespace zeph
