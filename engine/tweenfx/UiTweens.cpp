/*
 * Builds tweens that drive UI components through small getter and setter lambdas. Each shortcut
 * turns a null object away through Missing, makes its tween with Tween::To or Tween::Text, and
 * hands it to Bind with the object as target and the object's own Watch. The lambdas hold the raw
 * pointer, so that watch is what ties their use to the object's life. Rect values go through
 * setters that place the Transform again, while colours, alphas and texts are written straight to
 * fields.
 */
#include "engine/tweenfx/UiTweens.h"

#include <string_view>
#include <utility>

#include "engine/tweenfx/internal/Shortcut.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"

namespace zeph::engine::TweenFx {

using tweenfx_detail::Bind;
using tweenfx_detail::Missing;
using tweenfx_detail::Snap;

namespace {

// One axis of the anchored position; the other is left wherever it is each frame.
Tween AnchorAxis(const char* name, RectTransform* r, int axis, float end, float duration, bool snapping) {
    if (!r) return Missing(name);
    return Bind(Tween::To(
                    [r, axis] {
                        const Vec2 p = r->anchoredPosition();
                        return axis == 0 ? p.x : p.y;
                    },
                    [r, axis, snapping](float v) {
                        // Both axes are read again at each write, so an x tween and a y tween can
                        // share a rect: if y has just become 5, an x write of 12 stores {12, 5}.
                        Vec2 p = r->anchoredPosition();
                        (axis == 0 ? p.x : p.y) = Snap(v, snapping);
                        r->SetAnchoredPosition(p);
                    },
                    end, duration),
                r, r->Watch());
}

}  // namespace

Tween DOAnchorPos(RectTransform* r, Vec2 end, float duration, bool snapping) {
    if (!r) return Missing("DOAnchorPos");
    // Writes both axes at once, so it would overwrite a single axis tween running on the same
    // rect. With snapping, halves go to the even number: 2.5 is stored as 2 and 3.5 as 4.
    return Bind(
        Tween::To([r] { return r->anchoredPosition(); },
                  [r, snapping](Vec2 v) { r->SetAnchoredPosition(Snap(v, snapping)); }, end, duration),
        r, r->Watch());
}

Tween DOAnchorPosX(RectTransform* r, float end, float duration, bool snapping) {
    return AnchorAxis("DOAnchorPosX", r, 0, end, duration, snapping);
}

Tween DOAnchorPosY(RectTransform* r, float end, float duration, bool snapping) {
    return AnchorAxis("DOAnchorPosY", r, 1, end, duration, snapping);
}

Tween DOSizeDelta(RectTransform* r, Vec2 end, float duration, bool snapping) {
    if (!r) return Missing("DOSizeDelta");
    // SetSizeDelta places every rect below again at each step, which a position tween does not.
    return Bind(Tween::To([r] { return r->sizeDelta(); },
                          [r, snapping](Vec2 v) { r->SetSizeDelta(Snap(v, snapping)); }, end, duration),
                r, r->Watch());
}

Tween DOFade(Graphic* g, float endAlpha, float duration) {
    if (!g) return Missing("DOFade");
    return Bind(Tween::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, endAlpha, duration),
                g, g->Watch());
}

Tween DOColor(Graphic* g, UiColor end, float duration) {
    if (!g) return Missing("DOColor");
    // The whole colour includes alpha, so this and a DOFade on the same graphic would overwrite
    // each other.
    return Bind(Tween::To([g] { return g->color; }, [g](UiColor c) { g->color = c; }, end, duration), g,
                g->Watch());
}

Tween DOFade(Outline* o, float endAlpha, float duration) {
    if (!o) return Missing("DOFade");
    return Bind(Tween::To([o] { return o->effectColor.a; }, [o](float a) { o->effectColor.a = a; }, endAlpha,
                          duration),
                o, o->Watch());
}

Tween DOColor(Outline* o, UiColor end, float duration) {
    if (!o) return Missing("DOColor");
    return Bind(
        Tween::To([o] { return o->effectColor; }, [o](UiColor c) { o->effectColor = c; }, end, duration), o,
        o->Watch());
}

Tween DOFillAmount(Image* image, float end, float duration) {
    if (!image) return Missing("DOFillAmount");
    // An ease that overshoots to 1.1 is stored as 1, because SetFillAmount clamps.
    return Bind(Tween::To([image] { return image->fillAmount(); },
                          [image](float v) { image->SetFillAmount(v); }, end, duration),
                image, image->Watch());
}

Tween DOText(Text* text, std::string end, float duration) {
    if (!text) return Missing("DOText");
    // The setter copies the shown characters into the text's own string, so the view need not
    // outlive the call.
    return Bind(Tween::Text(text->text, std::move(end), duration,
                            [text](std::string_view shown) { text->text.assign(shown); }),
                text, text->Watch());
}

Tween DOFade(CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return Missing("DOFade");
    // The field takes the eased value unclamped; CanvasGroup::EffectAt clamps it when it combines
    // groups.
    return Bind(Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha,
                          duration),
                group, group->Watch());
}

}  // namespace zeph::engine::TweenFx
