/*
 * Builds tweens that move, scale, turn, recolour or fade a scene object, each from small callbacks
 * holding a pointer to that object. A shortcut checks the pointer first, then passes the tween to
 * Bind with its target and a life watch. Plain value changes use Tween::To, whose getter supplies
 * the start and whose setter writes each step. Punches, shakes, jumps and paths use Motion
 * instead: its first callback records the start in shared state, and its second computes the value
 * for a progress p from that state. The callbacks run after the shortcut has returned, so they
 * capture by value and share mutable state through a shared_ptr.
 */
#include "engine/tweenfx/TweenFx.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/Transform.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/tween/ShakeTrack.h"
#include "engine/tween/TweenMotion.h"
#include "engine/tweenfx/internal/Shortcut.h"
#include "engine/ui/RectTransform.h"

// Sections: [Position]  [Scale]  [Rotation]  [Punch and shake]  [Jump and path]  [Renderers]  [Audio]

namespace zeph::engine::TweenFx {

using tweenfx_detail::Bind;
using tweenfx_detail::FromTween;
using tweenfx_detail::Missing;
using tweenfx_detail::Motion;
using tweenfx_detail::Snap;
using tweenfx_detail::ToTween;

namespace {

// The local values punches and shakes offset.
enum class Channel { LocalPosition, LocalScale, LocalEuler };

// Punch and Shake call this when the tween starts, to record the value their offsets are added to.
// The return after the switch is reached just for a value outside the enum.
Vec3 Read(const Transform* t, Channel channel) {
    switch (channel) {
        case Channel::LocalPosition:
            return t->LocalPosition();
        case Channel::LocalScale:
            return t->LocalScale();
        case Channel::LocalEuler:
            return t->LocalEulerAngles();
    }
    return {};
}

// Takes the full value, not an offset. Snapping affects the position channel alone; scale and
// Euler angles are written unrounded whatever the flag says.
void Write(Transform* t, Channel channel, Vec3 v, bool snapping) {
    switch (channel) {
        case Channel::LocalPosition:
            SetLastingLocalPosition(t, Snap(v, snapping));
            break;
        case Channel::LocalScale:
            t->SetLocalScale(v);
            break;
        case Channel::LocalEuler:
            t->SetLocalRotation(Quat::Euler(v));
            break;
    }
}

// Makes the Transform both the target and the watched object. It dereferences t to get the watch,
// so callers must have ruled out null already.
Tween OnTransform(Transform* t, Tween tween) {
    return Bind(std::move(tween), t, t->Watch());
}

// One axis of the world or local position; the other two stay wherever they are each frame, so
// another tween may drive them at the same time.
Tween MoveAxis(const char* name, Transform* t, int axis, bool local, float end, float duration,
               bool snapping) {
    if (!t) return Missing(name);
    // Copied into both callbacks below, so getter and setter agree on world or local space. It
    // captures by value because it outlives this call.
    auto read = [t, local] { return local ? t->LocalPosition() : t->Position(); };
    return OnTransform(t, Tween::To(
                              [read, axis] {
                                  // Axis 0 is x and any other number is y; z cannot be chosen
                                  // here.
                                  const Vec3 p = read();
                                  return axis == 0 ? p.x : p.y;
                              },
                              [t, read, axis, local, snapping](float v) {
                                  // The position is read again on each write, not cached at the
                                  // start; a cached copy would put the other axis back to its old
                                  // value. Snapping rounds just the driven axis: with v = 2.6 and
                                  // y = 1.5, x becomes 3 and y stays 1.5.
                                  Vec3 p = read();
                                  (axis == 0 ? p.x : p.y) = Snap(v, snapping);
                                  local ? SetLastingLocalPosition(t, p) : SetLastingPosition(t, p);
                              },
                              end, duration));
}

}  // namespace

// ---- [Position]

Tween DOMove(Transform* t, Vec3 end, float duration, bool snapping) {
    // The check has to come before anything is built, since OnTransform dereferences t. The other
    // shortcuts are guarded the same way, directly or in the helper they call.
    if (!t) return Missing("DOMove");
    return OnTransform(
        t, Tween::To([t] { return t->Position(); },
                     [t, snapping](Vec3 v) { SetLastingPosition(t, Snap(v, snapping)); }, end, duration));
}

// DOMove writes all three coordinates, so running it together with this on one object makes both
// write x, and the later write in a frame wins. DOMoveX and DOMoveY together do not clash.
Tween DOMoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("DOMoveX", t, 0, false, end, duration, snapping);
}

Tween DOMoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("DOMoveY", t, 1, false, end, duration, snapping);
}

Tween DOLocalMove(Transform* t, Vec3 end, float duration, bool snapping) {
    if (!t) return Missing("DOLocalMove");
    return OnTransform(t, Tween::To([t] { return t->LocalPosition(); },
                                    [t, snapping](Vec3 v) { SetLastingLocalPosition(t, Snap(v, snapping)); },
                                    end, duration));
}

Tween DOLocalMoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveX", t, 0, true, end, duration, snapping);
}

Tween DOLocalMoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("DOLocalMoveY", t, 1, true, end, duration, snapping);
}

// ---- [Scale]

Tween DOScale(Transform* t, Vec3 end, float duration) {
    if (!t) return Missing("DOScale");
    return OnTransform(
        t, Tween::To([t] { return t->LocalScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }, end, duration));
}

// Null is handled by the Vec3 overload, so a warning names DOScale either way.
Tween DOScale(Transform* t, float end, float duration) {
    return DOScale(t, Vec3{end, end, end}, duration);
}

// ---- [Rotation]

namespace {

// The start angles moved by whole turns, per axis, to within half a turn of the end: the same
// rotation, reached the short way. Relative and From tweens keep working, since whole turns never
// change the rotation set.
Vec3 NearestTurn(Vec3 start, Vec3 end) {
    // The remainder lies between -180 and 180, so the result is never more than half a turn from
    // e. For s = 350 and e = 10 the difference is -340 and its remainder is 20, giving a start of
    // -10: the tween turns 20 degrees forward instead of 340 back.
    auto axis = [](float s, float e) { return e - std::remainder(e - s, 360.0f); };
    return {axis(start.x, end.x), axis(start.y, end.y), axis(start.z, end.z)};
}

// Shared by the world and local shortcuts. The modes differ in the start they hand to the tween
// and in how the setter builds the rotation.
Tween Rotate(const char* name, Transform* t, Vec3 end, float duration, RotateMode mode, bool local) {
    if (!t) return Missing(name);
    auto read = [t, local] { return local ? t->LocalRotation() : t->Rotation(); };
    auto write = [t, local](Quat q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); };
    switch (mode) {
        // The end stays as given and the start is shifted towards it when the getter runs. Whole
        // turns therefore vanish: from 0 to 720 the start becomes 720 and nothing moves.
        case RotateMode::Fast:
            return OnTransform(t, Tween::To([read, end] { return NearestTurn(read().EulerAngles(), end); },
                                            [write](Vec3 v) { write(Quat::Euler(v)); }, end, duration));
        // The start angles are not shifted, so the sweep is the plain difference between the
        // angles: a start read as 350 with an end of 10 turns back through 340 degrees.
        case RotateMode::FastBeyond360:
            return OnTransform(t, Tween::To([read] { return read().EulerAngles(); },
                                            [write](Vec3 v) { write(Quat::Euler(v)); }, end, duration));
        case RotateMode::LocalAxisAdd: {
            // The added angles are tweened from zero and turned about the start rotation's own axes.
            auto start = std::make_shared<Quat>();
            // The getter does two jobs: it stores the current rotation for the setter and reports
            // zero as the tween's start. The setter depends on that stored value, so the getter
            // has to run first. Start must stay on the left of the product; swapping the factors
            // would turn about the outer axes instead of the object's own.
            return OnTransform(
                t, Tween::To(
                       [read, start] {
                           *start = read();
                           return Vec3{};
                       },
                       [write, start](Vec3 v) { write(*start * Quat::Euler(v)); }, end, duration));
        }
    }
    // Each known mode returns inside the switch, so this is reached just when the enum holds some
    // other number, for example after a cast. The caller gets an empty tween, as with a null
    // object.
    log::Warn("{}: unknown rotate mode {}; nothing is tweened", name, static_cast<int>(mode));
    return {};
}

}  // namespace

Tween DORotate(Transform* t, Vec3 endEuler, float duration, RotateMode mode) {
    return Rotate("DORotate", t, endEuler, duration, mode, false);
}

Tween DOLocalRotate(Transform* t, Vec3 endEuler, float duration, RotateMode mode) {
    return Rotate("DOLocalRotate", t, endEuler, duration, mode, true);
}

// ---- [Punch and shake]

namespace {

// Each step writes the recorded start plus the offset for p, never the current value plus a
// change. Steps therefore do not add up, and a long or skipped frame leaves no drift. The cost is
// that anything else writing the same channel meanwhile is overwritten.
Tween Punch(const char* name, Transform* t, Channel channel, Vec3 punch, float duration, int vibrato,
            float elasticity, bool snapping) {
    if (!t) return Missing(name);
    // This just logs; settings below still carries the number as passed.
    if (vibrato < 1) log::Warn("{}: vibrato {} taken as 1", name, vibrato);
    const PunchSettings settings{vibrato, elasticity};
    const TweenVec3 amount = ToTween(punch);
    auto start = std::make_shared<Vec3>();
    return OnTransform(
        t, Motion(
               duration, [t, channel, start] { *start = Read(t, channel); },
               [t, channel, start, amount, settings, snapping](float p) {
                   Write(t, channel, *start + FromTween(TweenMotion::Punch(amount, p, settings)), snapping);
               }));
}

// Works like Punch, with the offsets taken from a track made in advance. The start value, in
// contrast, is read when the tween starts, so a delayed shake is centred on where the object is by
// then.
Tween Shake(const char* name, Transform* t, Channel channel, float duration, Vec3 strength, int vibrato,
            float randomness, bool snapping, bool fadeOut) {
    if (!t) return Missing(name);
    // Const and shared, so copying the callback does not copy the track, and a looping tween
    // samples the same one again. The duration goes both here and to Motion, while Sample takes
    // the progress p, not seconds.
    auto track = std::make_shared<const ShakeTrack>(ShakeSettings{
        .strength = ToTween(strength),
        .duration = duration,
        .vibrato = vibrato,
        .randomness = randomness,
        .fadeOut = fadeOut,
    });
    auto start = std::make_shared<Vec3>();
    return OnTransform(t, Motion(
                              duration, [t, channel, start] { *start = Read(t, channel); },
                              [t, channel, start, track, snapping](float p) {
                                  Write(t, channel, *start + FromTween(track->Sample(p)), snapping);
                              }));
}

}  // namespace

Tween DOPunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
    return Punch("DOPunchPosition", t, Channel::LocalPosition, punch, duration, vibrato, elasticity,
                 snapping);
}

Tween DOPunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Snapping is passed as false because Write ignores it for this channel.
    return Punch("DOPunchScale", t, Channel::LocalScale, punch, duration, vibrato, elasticity, false);
}

Tween DOPunchRotation(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch("DOPunchRotation", t, Channel::LocalEuler, punch, duration, vibrato, elasticity, false);
}

Tween DOShakePosition(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    return Shake("DOShakePosition", t, Channel::LocalPosition, duration, strength, vibrato, randomness,
                 snapping, fadeOut);
}

Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
    // A strength of 2 becomes {2, 2, 0}, which asks for no shake in depth.
    return DOShakePosition(t, duration, Vec3{strength, strength, 0.0f}, vibrato, randomness, snapping,
                           fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, Vec3 strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake("DOShakeRotation", t, Channel::LocalEuler, duration, strength, vibrato, randomness, false,
                 fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    // Unlike the position form, z is included: a strength of 90 becomes {90, 90, 90}. In a 2D view
    // z is the axis that visibly turns.
    return DOShakeRotation(t, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

// ---- [Jump and path]

Tween DOJump(Transform* t, Vec3 end, float jumpPower, int numJumps, float duration, bool snapping) {
    // Works on the world position, whereas punches and shakes offset local values. The end is
    // converted once here, but the start has to wait until the tween starts.
    if (!t) return Missing("DOJump");
    if (numJumps < 1) log::Warn("DOJump: {} jumps taken as 1", numJumps);
    const JumpSettings settings{jumpPower, numJumps};
    const TweenVec3 to = ToTween(end);
    auto from = std::make_shared<TweenVec3>();
    return OnTransform(t, Motion(
                              duration, [t, from] { *from = ToTween(t->Position()); },
                              [t, from, to, settings, snapping](float p) {
                                  // The jump yields a full position, not an offset, so nothing is
                                  // added to it. Snapping rounds the finished point, so the height
                                  // of the hop moves in whole steps too.
                                  SetLastingPosition(
                                      t,
                                      Snap(FromTween(TweenMotion::Jump(*from, to, p, settings)), snapping));
                              }));
}

Tween DOPath(Transform* t, std::vector<Vec3> waypoints, float duration, PathType type, int resolution) {
    if (!t) return Missing("DOPath");
    // An empty list does not return early: the path then holds just the start point, and a tween
    // of the given duration is still returned, so sequences and completion callbacks keep their
    // timing.
    if (waypoints.empty()) log::Warn("DOPath: no waypoints; the object stays where it is");
    struct State {
        std::vector<TweenVec3> points;  // the current position goes first when the tween starts
        TweenPath path;
    };
    // Shared by the two callbacks below: the first fills in the start and builds the path, the
    // second samples it.
    auto state = std::make_shared<State>();
    state->points.reserve(waypoints.size() + 1);
    // Holds the place of the start position, so three waypoints make four points with the
    // waypoints at 1 to 3. It also means front() below has an element even when no waypoints were
    // given.
    state->points.push_back({});
    for (const Vec3& w : waypoints) state->points.push_back(ToTween(w));
    return OnTransform(t,
                       Motion(
                           duration,
                           [t, state, type, resolution] {
                               // Overwrites the placeholder instead of inserting, so running this
                               // step again would not lengthen the path.
                               state->points.front() = ToTween(t->Position());
                               // Built after the start is filled in, because the path is made from
                               // the points as they are now. It cannot be built earlier, as the
                               // first segment depends on where the object is.
                               state->path = TweenPath(state->points, type, resolution);
                           },
                           [t, state](float p) { SetLastingPosition(t, FromTween(state->path.Sample(p))); }));
}

// ---- [Renderers]

Tween DOFade(SpriteRenderer* s, float endAlpha, float duration) {
    // Touches just the alpha and leaves red, green and blue to other code.
    if (!s) return Missing("DOFade");
    return Bind(Tween::To([s] { return s->colour.a; }, [s](float a) { s->colour.a = a; }, endAlpha, duration),
                s, s->Watch());
}

// Writes the whole colour, alpha included, so running it together with DOFade on the same sprite
// makes both write the alpha.
Tween DOColor(SpriteRenderer* s, Colour end, float duration) {
    if (!s) return Missing("DOColor");
    return Bind(Tween::To([s] { return s->colour; }, [s](Colour c) { s->colour = c; }, end, duration), s,
                s->Watch());
}

// Drives the text's own alpha member, not the alpha inside its settings' colour, which is what
// DOColor writes.
Tween DOFade(TextMesh* text, float endAlpha, float duration) {
    if (!text) return Missing("DOFade");
    return Bind(
        Tween::To([text] { return text->alpha; }, [text](float a) { text->alpha = a; }, endAlpha, duration),
        text, text->Watch());
}

Tween DOColor(TextMesh* text, Colour end, float duration) {
    if (!text) return Missing("DOColor");
    return Bind(Tween::To([text] { return text->Settings().colour; },
                          [text](Colour c) {
                              if (c == text->Settings().colour) return;  // spares a new layout
                              // The settings are replaced as a whole, so a copy is changed and
                              // handed back; this keeps the other settings as they are at that
                              // moment.
                              TextSettings settings = text->Settings();
                              settings.colour = c;
                              text->SetSettings(settings);
                          },
                          end, duration),
                text, text->Watch());
}

// The starting text is read now, not when the tween starts, so a text set during a delay is not
// picked up and gets overwritten once typing begins.
Tween DOText(TextMesh* text, std::string end, float duration) {
    if (!text) return Missing("DOText");
    return Bind(Tween::Text(text->Text(), std::move(end), duration,
                            [text](std::string_view shown) { text->SetText(std::string(shown)); }),
                text, text->Watch());
}

// Tweens a plain progress from 0 to 1 and derives both end colours from it, so they stay in step
// under one ease. The line's current colours are never read.
Tween DOColor(LineRenderer* line, LineColours from, LineColours to, float duration) {
    if (!line) return Missing("DOColor");
    return Bind(Tween::Number(0.0f, 1.0f, duration,
                              [line, from, to](float p) {
                                  // A gradient with more than two keys loses the extra ones on the
                                  // first write, and the remaining two are overwritten; the old
                                  // gradient is not restored afterwards.
                                  auto& keys = line->style.colour.keys;
                                  // Kept at two keys and written in place: no allocation per frame.
                                  if (keys.size() != 2) keys.resize(2);
                                  // The first number of a key is its place along the line, not the
                                  // time. At p = 0.25 each end has gone a quarter of the way from
                                  // its own start colour to its own end colour.
                                  keys[0] = {0.0f, Colour::Lerp(from.start, to.start, p)};
                                  keys[1] = {1.0f, Colour::Lerp(from.end, to.end, p)};
                              }),
                line, line->Watch());
}

// ---- [Audio]

Tween DOFade(AudioSource* source, float endVolume, float duration, LifeWatch owner) {
    // The callbacks hold a raw pointer. With the default empty watch there is no life to follow,
    // because Core::LinkAlive counts an empty link as alive, so the source must then outlast the
    // tween or the tween must be killed first.
    if (!source) return Missing("DOFade");
    return Bind(Tween::To([source] { return source->Volume(); }, [source](float v) { source->SetVolume(v); },
                          endVolume, duration),
                source, std::move(owner));
}

Tween DOFade(AudioSourceComponent* source, float endVolume, float duration) {
    if (!source) return Missing("DOFade");
    // The address is taken once, so this relies on the component keeping the same AudioSource for
    // its whole life. Target and watch are the component, so a kill by target needs the component
    // and not the inner source.
    AudioSource* s = &source->Source();
    return Bind(
        Tween::To([s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, endVolume, duration),
        source, source->Watch());
}

}  // namespace zeph::engine::TweenFx
