/*
 * Runs a window's opening and closing as parallel tweens: a fade of the canvas group and a motion
 * of the content. The motion tween also serves as the clock, since its completion leads from PopIn
 * to a delayed PopOut and from PopOut to FinishPopOut. Motion types that move nothing, and a
 * missing content, therefore still need something that takes the same time. The ease values set
 * how far a motion reaches, not how it is eased.
 */
#include "QelUI/UIPopAnimate.h"

#include "QelUI/TweenShortcuts.h"
#include "engine/core/Log.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace zeph {

using engine::Tween;
using engine::Vec3;
using qelui::LocalRotateTo;

namespace {

bool IsRotate(PopAnimateType t) {
    return t == PopAnimateType::ROTATE_X || t == PopAnimateType::ROTATE_Y || t == PopAnimateType::ROTATE_Z;
}
bool IsMove(PopAnimateType t) {
    return t == PopAnimateType::MOVE_UP || t == PopAnimateType::MOVE_DOWN ||
           t == PopAnimateType::MOVE_RIGHT || t == PopAnimateType::MOVE_LEFT;
}

Vec3 RotatePose(PopAnimateType t, float e) {
    // Maps e from 0..1 to -180..180 degrees, with 0.5 meaning no turn: 0.3 gives -72.
    const float a = (e - 0.5f) * 360.0f;
    if (t == PopAnimateType::ROTATE_X) return {a, 0, 0};
    if (t == PopAnimateType::ROTATE_Y) return {0, a, 0};
    return {0, 0, a};
}

// The offset a move type puts the content at, on pop-in, from rest (pop-out goes the other way).
engine::Vec2 MoveInOffset(PopAnimateType t, float e, engine::Vec2 screen) {
    // The names tell the direction of travel, so MOVE_UP starts below: with e = 0.3 and a screen
    // height of 1000, the offset is -300 in y.
    switch (t) {
        case PopAnimateType::MOVE_UP:
            return {0, -e * screen.y};
        case PopAnimateType::MOVE_DOWN:
            return {0, e * screen.y};
        case PopAnimateType::MOVE_RIGHT:
            return {-e * screen.x, 0};
        case PopAnimateType::MOVE_LEFT:
            return {e * screen.x, 0};
        default:
            return {};
    }
}

bool MovesX(PopAnimateType t) {
    // Only meaningful for move types; callers test IsMove first, so false means the vertical axis.
    return t == PopAnimateType::MOVE_RIGHT || t == PopAnimateType::MOVE_LEFT;
}

// One axis of the local position, tweened alone so that the other coordinates stay as they are.
Tween LocalMoveAxis(engine::Transform* tr, bool xAxis, float to, float duration) {
    return xAxis ? engine::TweenFx::DOLocalMoveX(tr, to, duration)
                 : engine::TweenFx::DOLocalMoveY(tr, to, duration);
}

}  // namespace

void UIPopAnimate::Awake() {
    auto* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    // Stored even without an automatic start, because PopIn and PopOut fade through this handle
    // when they are called later.
    canvasGroup = group;
    if (!isAutoStartAnimate) return;
    if (delayStartTime > 0) {
        // Hides the window during the delay; PopIn fades it up from 0.
        if (group) group->alpha = 0;
        // Invoke finds the method by its name, so the string must match the one added in
        // RegisterMethods.
        Invoke("PopIn", delayStartTime);
    } else {
        PopIn();
    }
}

void UIPopAnimate::OnDestroy() {
    // Tweens are found by their id, the window's object, so a new tween needs SetId to be ended
    // here.
    engine::Tweens::Kill(gameObject());
}

void UIPopAnimate::PopEnd(std::function<void()> callback) {
    // Stored before PopOut starts, because FinishPopOut reads it at the end; it replaces a
    // callback set earlier.
    endCallback = std::move(callback);
    PopOut();
}

void UIPopAnimate::PopIn() {
    const float d = speedPopIn;
    const float e = easeValuePopIn;
    const engine::GameObject* id = gameObject();

    if (engine::Image* dark = darkImage.Get()) {
        // The image's own alpha is the fade's goal, so it has to be read before it is set to 0.
        const float target = dark->color.a;
        dark->color.a = 0;
        engine::TweenFx::DOFade(dark, target, d);
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->alpha = 0;
        engine::TweenFx::DOFade(group, 1.0f, d).SetId(id);
    }

    engine::GameObject* body = content.Get();
    if (!body) {
        engine::log::Warn("UIPopAnimate on '{}': no content to move", gameObject()->Name());
        // The window still ends by itself after its fade, as it would after the content's motion.
        if (isAutoEndAnimate) Invoke("PopOut", d + delayEndTime);
        return;
    }
    engine::Transform* t = body->transform();
    const engine::Vec2 screen = engine::UI::ScreenSize();
    Tween tween;
    if (animatePopIn == PopAnimateType::SCALE || animatePopIn == PopAnimateType::SPREAD) {
        // With e = 0.3, SCALE grows from 0.7 and SPREAD shrinks from 2.5, both to 1.
        const float k = animatePopIn == PopAnimateType::SCALE ? 1 - e : 5 * e + 1;
        t->SetLocalScale({k, k, k});
        tween = engine::TweenFx::DOScale(t, Vec3::One(), d);
    } else if (IsRotate(animatePopIn)) {
        const Vec3 from = RotatePose(animatePopIn, e);
        // The start pose is set at once, so the content does not show its rest pose before the
        // tween's first step.
        t->SetLocalEulerAngles(from);
        tween = LocalRotateTo(t, from, Vec3::Zero(), d);
    } else if (IsMove(animatePopIn)) {
        const engine::Vec2 off = MoveInOffset(animatePopIn, e, screen);
        Vec3 p = t->LocalPosition();
        // The start keeps the content's world z, as the window layer expects.
        p = {p.x + off.x, p.y + off.y, t->Position().z};
        engine::SetLastingLocalPosition(t, p);
        // The moving axis ends at local 0, while the start is relative to the current position:
        // from x = 0 on a screen 1000 wide, MOVE_RIGHT with e = 0.3 runs from -300 to 0.
        tween = LocalMoveAxis(t, MovesX(animatePopIn), 0.0f, d);
    } else {
        // NONE and FADE come here: a tween from one to one shows no motion but still lasts d and
        // completes, which the automatic end relies on.
        t->SetLocalScale(Vec3::One());
        tween = engine::TweenFx::DOScale(t, Vec3::One(), d);
    }
    tween.SetEase(easePopIn).SetId(id);
    if (isAutoEndAnimate) {
        // The completion may come after this component is gone, so the handle is tested before
        // Invoke.
        engine::Handle<engine::Component> self(this);
        tween.OnComplete([self, this] {
            if (self) Invoke("PopOut", delayEndTime);
        });
    }
}

void UIPopAnimate::PopOut() {
    const float d = speedPopOut;
    const float e = easeValuePopOut;
    const engine::GameObject* id = gameObject();

    if (engine::CanvasGroup* group = canvasGroup.Get()) engine::TweenFx::DOFade(group, 0.0f, d).SetId(id);

    engine::GameObject* body = content.Get();
    Tween tween;
    if (!body) {
        engine::log::Warn("UIPopAnimate on '{}': no content to move", gameObject()->Name());
        // Changes nothing and only measures the fade's duration, so that FinishPopOut is still
        // reached without content.
        tween = Tween::Number(0, 1, d, [](float) {}).SetLink(gameObject()->Watch());
    } else {
        engine::Transform* t = body->transform();
        const engine::Vec2 screen = engine::UI::ScreenSize();
        if (animatePopOut == PopAnimateType::SCALE) {
            tween = engine::TweenFx::DOScale(t, Vec3::One() * (1 - e), d);  // the library's default ease
        } else if (animatePopOut == PopAnimateType::SPREAD) {
            tween = engine::TweenFx::DOScale(t, Vec3::One() * (5 * e + 1), d).SetEase(easePopOut);
        } else if (IsRotate(animatePopOut)) {
            // Starts from the angles the content has now, so closing does not jump if the content
            // is not at rest.
            tween =
                LocalRotateTo(t, t->LocalEulerAngles(), RotatePose(animatePopOut, e), d).SetEase(easePopOut);
        } else if (IsMove(animatePopOut)) {
            // The offset is subtracted, so the content carries on the way it came: MOVE_RIGHT with
            // an offset of -300 ends 300 to the right of where it is.
            const engine::Vec2 off = MoveInOffset(animatePopOut, e, screen);
            const bool x = MovesX(animatePopOut);
            const Vec3 p = t->LocalPosition();
            // Out is the opposite way of in: relative to where the content is now.
            tween = LocalMoveAxis(t, x, x ? p.x - off.x : p.y - off.y, d).SetEase(easePopOut);
        } else {
            tween = engine::TweenFx::DOScale(t, Vec3::One(), d);
        }
    }
    engine::Handle<engine::Component> self(this);
    // Set once for each branch above: the id lets OnDestroy end the tween, and completion is what
    // hides or destroys the window.
    tween.SetId(id).OnComplete([self, this] {
        if (self) FinishPopOut();
    });
}

void UIPopAnimate::FinishPopOut() {
    // With neither flag set the window stays as the tweens left it, and the callback is not run.
    if (isFadeOutDisable) {
        gameObject()->SetActive(false);
        // The callback stays stored, so a later PopEnd() runs it again.
        if (endCallback) endCallback();
    } else if (isFadeOutDestroy) {
        // The delay of 0.1 s keeps the window in existence while the callback below runs.
        engine::Destroy(gameObject(), 0.1f);
        auto callback = std::move(endCallback);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing
        // this before the call lets the callback store a new one without losing it.
        endCallback = nullptr;
        if (callback) callback();
    }
}

}  // namespace zeph
