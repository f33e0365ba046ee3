#pragma once
// Tween shortcuts for UI objects: a rect's anchored position and size, the colour and alpha of
// images and texts, a text outline's colour and alpha, an image's fill, a text's typing and a canvas
// group's alpha. They behave as the scene shortcuts in TweenFx.h do: the object passed is the tween's
// target and its life ends the tween quietly, start values are read when the tween starts, and a null
// object is logged and refused.

#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValues.h"
#include "engine/tweenfx/TweenTraits.h"
#include "engine/ui/UiColor.h"

namespace zeph::engine {

class RectTransform;
class Graphic;
class Image;
class Text;
class CanvasGroup;
class Outline;

namespace TweenFx {

// ---- rect transforms
Tween DOAnchorPos(RectTransform* rect, Vec2 end, float duration, bool snapping = false);
Tween DOAnchorPosX(RectTransform* rect, float end, float duration, bool snapping = false);
Tween DOAnchorPosY(RectTransform* rect, float end, float duration, bool snapping = false);
Tween DOSizeDelta(RectTransform* rect, Vec2 end, float duration, bool snapping = false);

// ---- graphics (images and texts): the colour's alpha, or the whole colour
Tween DOFade(Graphic* graphic, float endAlpha, float duration);
Tween DOColor(Graphic* graphic, UiColor end, float duration);

// ---- text outlines: the effect colour's alpha, or the whole effect colour
Tween DOFade(Outline* outline, float endAlpha, float duration);
Tween DOColor(Outline* outline, UiColor end, float duration);

// ---- images: the fill amount (0..1; the image clamps it)
Tween DOFillAmount(Image* image, float end, float duration);

// ---- texts: typed over the text they have when the shortcut is called (see Tween::Text)
Tween DOText(Text* text, std::string end, float duration);

// ---- canvas groups
Tween DOFade(CanvasGroup* group, float endAlpha, float duration);

}  // namespace TweenFx
}  // namespace zeph::engine
