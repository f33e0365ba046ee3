#pragma once
// Opens and closes a window: fades a dark backdrop in, fades the whole window through a canvas group and
// brings the content into place with one of ten motions; on the way out fades the window, moves the
// content away, then hides or destroys the window and runs the caller's callback. Every tween but the
// backdrop's carries the window's object as its id.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

#include <functional>

namespace zeph {

enum class PopAnimateType {
    NONE = 0,
    FADE = 1,
    SCALE = 2,
    SPREAD = 3,
    ROTATE_X = 4,
    ROTATE_Y = 5,
    ROTATE_Z = 6,
    MOVE_UP = 7,
    MOVE_DOWN = 8,
    MOVE_RIGHT = 9,
    MOVE_LEFT = 10,
};

class UIPopAnimate : public engine::ComponentT<UIPopAnimate> {
  public:
    engine::Handle<engine::Image> darkImage;
    engine::Handle<engine::GameObject> content;
    bool isAutoStartAnimate = true;
    PopAnimateType animatePopIn = PopAnimateType::SCALE;
    engine::Ease easePopIn = engine::Ease::InOutBack;
    float speedPopIn = 0.5f;
    float easeValuePopIn = 0.3f;
    bool isAutoEndAnimate = true;
    PopAnimateType animatePopOut = PopAnimateType::SCALE;
    engine::Ease easePopOut = engine::Ease::InOutBack;
    float speedPopOut = 0.5f;
    float easeValuePopOut = 0.3f;
    float delayStartTime = 0;
    float delayEndTime = 0.5f;
    bool isFadeOutDestroy = true;
    bool isFadeOutDisable = false;  // wins over isFadeOutDestroy
    engine::Handle<engine::CanvasGroup> canvasGroup;
    std::function<void()> endCallback;

    static void RegisterMethods(engine::MethodTable<UIPopAnimate>& t) {
        t.Add("PopIn", &UIPopAnimate::PopIn).Add("PopOut", &UIPopAnimate::PopOut);
    }

    void Awake() override;
    void OnDestroy() override;

    void PopStart() { PopIn(); }
    void PopEnd() { PopOut(); }
    void PopEnd(std::function<void()> callback);

    void PopIn();
    void PopOut();

  private:
    void FinishPopOut();
};

}  // namespace zeph
