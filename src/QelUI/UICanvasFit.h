#pragma once
// Small components of the screens' templates: canvas scaling by the screen's shape (CanvasAutoFit,
// UICanvasFit), grey-out of images (UIImageGray, UIImageGraySingle), a scroll view that follows
// another (ScrollSync), an animator-state behaviour that clears triggers (FSMClearSignals), an animated
// "loading..." ellipsis (UILoadingDot) and a two-state slider switch (UIButtonSlider).

#include "QelUI/UISwitchChild.h"
#include "engine/anim/AnimatorStateBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zeph {

class CanvasAutoFit : public engine::ComponentT<CanvasAutoFit> {
  public:
    void Start() override;
};

class UICanvasFit : public engine::ComponentT<UICanvasFit> {
  public:
    engine::Handle<engine::CanvasScaler> scaler;
    bool isMatchedHeightFull = false;

    static UICanvasFit* Instance();
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] static float GetScreenRatioVertical();
};

// The grey ratio "_GrayRatio" (0 own colours, 1 fully grey) shared by every image that carries the
// material; SetIsGray writes it and every image that carries it draws it (Graphic::grey).
struct GrayMaterial {
    float _GrayRatio = 0;
};

// The grey material an image carries, or null (images without one keep their own colours).
std::shared_ptr<GrayMaterial> GrayMaterialOf(const engine::Image* image);

class UIImageGraySingle : public engine::ComponentT<UIImageGraySingle> {
  public:
    std::string shaderGray = "UI/Gray";
    std::shared_ptr<GrayMaterial> material;

    void Awake() override;
    void SetIsGray(bool gray);
};

class UIImageGray : public engine::ComponentT<UIImageGray> {
  public:
    std::string shaderGray = "UI/Gray";
    std::vector<engine::Handle<engine::Image>> exitGrayArr;  // images that stay in colour (any number)
    std::shared_ptr<GrayMaterial> material;

    void Awake() override;
    void SetIsGray(bool gray);
};

class ScrollSync : public engine::ComponentT<ScrollSync> {
  public:
    engine::Handle<engine::ScrollRect> targetScroll;
    engine::Handle<engine::ScrollRect> ownScroll;

    void Awake() override { ownScroll = gameObject()->GetComponent<engine::ScrollRect>(); }
    void LateUpdate() override;
};

class FSMClearSignals : public engine::AnimatorStateBehaviour {
  public:
    std::vector<std::string> ClearEnter;
    std::vector<std::string> ClearExit;

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;
};

class UILoadingDot : public engine::ComponentT<UILoadingDot> {
  public:
    engine::Handle<engine::Text> text;
    std::string baseText;

    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle loop_;
};

class UIButtonSlider : public engine::ComponentT<UIButtonSlider> {
  public:
    int state = 0;
    engine::Handle<UISwitchChild> sliderImage;
    std::vector<engine::Vec3> localPosArr;
    std::function<void(int)> onToggle;

    void Awake() override;
    void Toggle();
    void UpdateState(int newState);
};

}  // namespace zeph
