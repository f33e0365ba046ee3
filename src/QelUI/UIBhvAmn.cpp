/*
 * Builds one tween sequence from the item list and plays it on the object. Items are sorted by
 * priority, each puts its start value on the object and adds a tween toward its target, and a last
 * step runs the callback. The sequence is linked to the object's transform.
 */
#include "QelUI/UIBhvAmn.h"

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "engine/tweenfx/TweenFx.h"
#include "engine/tweenfx/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

#include <algorithm>

namespace zeph {

using engine::Tween;
using engine::Vec3;

float UIBhvAmn::Act(std::function<void()> onDone) {
    callback = std::move(onDone);
    if (bhvItemArr.empty()) {
        if (callback) callback();
        return 0;
    }
    // Sorts the member list itself, lowest priority first. std::sort does not promise to keep the
    // order of equal priorities, so items whose order matters need different values.
    std::sort(bhvItemArr.begin(), bhvItemArr.end(),
              [](const UIBhvAmnItem& a, const UIBhvAmnItem& b) { return a.priority < b.priority; });
    engine::Transform* t = transform();
    engine::Sequence seq = engine::Sequence::Create();
    float longest = 0;
    for (const UIBhvAmnItem& item : bhvItemArr) {
        // This is a maximum, not a sum: steps of 0.2 and 0.3 give 0.3 even when one is appended
        // after the other.
        longest = std::max(longest, item.runTime);
        Tween step;
        switch (item.actionType) {
            case UIBhvAmnActionType::Move:
                if (item.isWorld) {
                    // Start values take effect here, while the sequence is being built, not when
                    // the step's turn comes.
                    engine::SetLastingPosition(t, item.from);
                    step = engine::TweenFx::DOMove(t, item.to, item.runTime);
                } else {
                    engine::SetLastingLocalPosition(t, item.from);
                    step = engine::TweenFx::DOLocalMove(t, item.to, item.runTime);
                }
                break;
            case UIBhvAmnActionType::Scale:
                t->SetLocalScale(item.from);
                step = engine::TweenFx::DOScale(t, item.to, item.runTime);
                break;
            case UIBhvAmnActionType::Rotate: {
                if (item.isWorld) {
                    t->SetEulerAngles(item.from);
                } else {
                    t->SetLocalEulerAngles(item.from);
                }
                // Turns by `to` degrees from the angles the object has when the step begins.
                const bool world = item.isWorld;
                const Vec3 by = item.to;
                // OnStart writes this and the setter reads it, both after Act has returned, hence
                // the shared pointer.
                auto start = std::make_shared<engine::Quat>();
                step = Tween::Number(0, 1, item.runTime, [t, world, by, start](float p) {
                           const engine::Quat turn = engine::Quat::Euler(by * p);
                           if (world) {
                               // A world turn multiplies on the left and a local one on the right,
                               // which picks the world's axes or the object's own. With 90 degrees
                               // about z, p = 0.5 gives a turn of 45.
                               t->SetRotation(turn * *start);
                           } else {
                               t->SetLocalRotation(*start * turn);
                           }
                       }).OnStart([t, world, start] {
                             *start = world ? t->Rotation() : t->LocalRotation();
                         }).SetLink(t->Watch());
                break;
            }
            case UIBhvAmnActionType::Alpha: {
                auto* image = gameObject()->GetComponent<engine::Image>();
                // Moves on to the next item, so no empty tween joins the sequence.
                if (!image) continue;
                // Alpha items carry their values in z: from.z 0 and to.z 1 fade the image in.
                image->color.a = item.from.z;
                step = engine::TweenFx::DOFade(image, item.to.z, item.runTime);
                break;
            }
        }
        if (item.joinType == UIBhvAmnJoinType::Append) {
            seq.Append(step);
        } else {
            seq.Join(step);
        }
    }
    engine::Handle<engine::Component> self(this);
    seq.AppendCallback([self, this] {
        // The handle is tested first because the component may be gone by the time the sequence
        // ends.
        if (self && callback) callback();
    });
    seq.SetLink(t->Watch());
    return longest;
}

}  // namespace zeph
