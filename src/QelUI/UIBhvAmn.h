#pragma once
// A short list of move, scale, rotate and alpha steps played on the own object as one sequence, ordered
// by priority, with a callback at its end; screens use it for stars and badges that pop up.
// UIPopUpAmnBase and UIPopUpMove are the opening and closing hooks of such pop-ups.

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

class UIPopUpAmnBase : public engine::ComponentT<UIPopUpAmnBase> {
  public:
    virtual void OpenAfter() {}
    virtual void CloseAfter() {}
};

class UIPopUpMove : public engine::ComponentT<UIPopUpMove, UIPopUpAmnBase> {
  public:
    enum class Dir { Up = 0, Left = 1, Down = 2, Right = 3 };
    bool fromBorder = true;
    Dir mDir = Dir::Up;
    engine::Vec2 posOffset{0, 1};
    engine::Ease easing = engine::Ease::InOutSine;
    float lifeTime = 1;

    void Open() { OpenAfter(); }
    void Close() { CloseAfter(); }
};

}  // namespace zeph
