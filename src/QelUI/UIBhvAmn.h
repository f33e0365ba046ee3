#pragma once
// A short list of move, scale, rotate and alpha steps played on the own object as one sequence, ordered
// by priority, with a callback at its end; screens use it for stars and badges that pop up
// (UIPopUpAmnBase holds the opening and closing hooks of such pop-ups).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <vector>

namespace zeph {

enum class UIBhvAmnActionType { Move = 0, Scale = 1, Rotate = 2, Alpha = 3 };
enum class UIBhvAmnJoinType { Append = 0, Join = 1 };

struct UIBhvAmnItem {
    UIBhvAmnActionType actionType = UIBhvAmnActionType::Move;
    bool isWorld = false;
    engine::Vec3 from;
    engine::Vec3 to;
    UIBhvAmnJoinType joinType = UIBhvAmnJoinType::Join;
    engine::Ease ease = engine::Ease::Linear;  // kept for scene data; the steps use the library's default
    float runTime = 0;
    int priority = 1;
};

class UIBhvAmn : public engine::ComponentT<UIBhvAmn> {
  public:
    std::vector<UIBhvAmnItem> bhvItemArr;
    std::function<void()> callback;

    // Plays the steps; returns the longest run time. With no steps the callback runs at once.
    float Act(std::function<void()> onDone);
};

}  // namespace zeph
