#pragma once
// Tween shortcuts for scene objects: one call tweens a transform's position, scale or rotation, a
// sprite's or world text's colour, a line's colours or a sound's volume, and returns the tween for
// chaining settings. Game code ported from the C# tween calls (`transform.DOMove(v, t)`) reads as
// `TweenFx::DOMove(transform, v, t)`. UI shortcuts are in UiTweens.h.
//
// Every shortcut:
// - sets the tween's target to the object passed (the Transform for transform shortcuts), so
//   Tweens::Kill(object) and friends reach it, and links it to the object's life: once the object is
//   destroyed the tween dies quietly, without touching it or running any callback;
// - reads its start value when the tween starts (after any delay), like every tween, and uses the
//   default ease unless told otherwise;
// - with a null object logs a warning and returns an empty tween, on which every chained call is a
//   no-op.
// Value shortcuts (move, scale, rotate, fade, colour) honour SetRelative and From. Motion shortcuts
// (punch, shake, jump, path, LocalAxisAdd rotation) are offsets from wherever the object is when they
// start: the ease maps their progress, and relative has nothing to add to them.
// With `snapping`, every value set is rounded to a whole number.
// Position shortcuts (move, local move, their X and Y forms, punch and shake of the position, jump and
// path) move a UI object through its RectTransform's anchored position, since the canvas re-applies the
// rect every frame and would undo a position set on the Transform alone; z stays on the Transform.

#include <string>
#include <vector>

#include "engine/core/LifeToken.h"
#include "engine/core/Math.h"
#include "engine/render/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/tweenfx/TweenTraits.h"

namespace zeph::engine {

class Transform;
class SpriteRenderer;
class TextMesh;
class LineRenderer;
class AudioSource;
class AudioSourceComponent;

// How a rotation shortcut reads its end value (Euler angles in degrees).
enum class RotateMode {
    Fast,           // to the end rotation, each axis the short way round (never more than 180°)
    FastBeyond360,  // from the start angles to the end angles as given, so 0 → 720 turns twice
    LocalAxisAdd,   // the end is added on top of the start rotation, about the object's own axes
};

// The two ends of a line's colour: its first and last point.
struct LineColours {
    Colour start = Colour::White();
    Colour end = Colour::White();
};

namespace TweenFx {

// ---- position (world, and local to the parent)
Tween DOMove(Transform* transform, Vec3 end, float duration, bool snapping = false);
Tween DOMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween DOMoveY(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMove(Transform* transform, Vec3 end, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform* transform, float end, float duration, bool snapping = false);

// ---- local scale; the float form scales every axis to `end`
Tween DOScale(Transform* transform, Vec3 end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// ---- rotation, in Euler angles (world, and local)
Tween DORotate(Transform* transform, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// ---- punches: out to `punch` (an offset of the local position, local scale or local Euler angles) and
// back in `vibrato` shrinking swings, at rest on the start value at the end. `elasticity` 0..1 is how
// far each swing goes back past the start.
Tween DOPunchPosition(Transform* transform, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f, bool snapping = false);
Tween DOPunchScale(Transform* transform, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform* transform, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// ---- shakes of the local position or local Euler angles: random offsets up to `strength` per axis,
// `vibrato` shakes a second, each up to `randomness` degrees off the opposite of the last one; with
// `fadeOut` they shrink to nothing. They end on the start value. The track is drawn when the shortcut
// is called, from TweenRandom (so a seed repeats it). The float forms shake x and y by `strength` for
// the position, and every axis for the rotation.
Tween DOShakePosition(Transform* transform, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, Vec3 strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);

// ---- jumps: straight to `end` (world position) while hopping `numJumps` times, each hop `jumpPower`
// high in y above the straight line (a negative power dips).
Tween DOJump(Transform* transform, Vec3 end, float jumpPower, int numJumps, float duration,
             bool snapping = false);

// ---- paths: from where the object is when the tween starts through `waypoints` (world positions, z
// included) at constant speed, along straight lines or a Catmull-Rom curve measured with `resolution`
// pieces per segment.
Tween DOPath(Transform* transform, std::vector<Vec3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10);

// ---- sprites
Tween DOFade(SpriteRenderer* sprite, float endAlpha, float duration);
Tween DOColor(SpriteRenderer* sprite, Colour end, float duration);

// ---- world texts: the fade drives the text's alpha (no new layout); the colour drives its settings'
// colour; the text is typed over the one it has when the shortcut is called (see Tween::Text).
Tween DOFade(TextMesh* text, float endAlpha, float duration);
Tween DOColor(TextMesh* text, Colour end, float duration);
Tween DOText(TextMesh* text, std::string end, float duration);

// ---- lines: both end colours from `from` to `to` (given, not read), as a two-key gradient.
Tween DOColor(LineRenderer* line, LineColours from, LineColours to, float duration);

// ---- sound volume. A bare AudioSource is no scene object: pass the watch of whatever owns it when it
// can die before the tween ends. The component form links to the component.
Tween DOFade(AudioSource* source, float endVolume, float duration, LifeWatch owner = {});
Tween DOFade(AudioSourceComponent* source, float endVolume, float duration);

}  // namespace TweenFx
}  // namespace zeph::engine
