#pragma once
// TaskItem: one line of the daily-task window: the task's title, reward, progress bar and the button
// state (claimable, running, claimed). Item objects are pooled and keep nothing beyond the last fill.

#include "QelUI/UIFrameIndex.h"
#include "QelUI/UISwitchChild.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "progress/TaskInfo.h"

namespace zeph {

class UIGameTask;

class TaskItem : public engine::ComponentT<TaskItem> {
  public:
    // Children of btnTrans.
    static constexpr int kClaimableChild = 0;
    static constexpr int kRunningChild = 1;
    static constexpr int kClaimedChild = 2;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> rewardNum;
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::Text> barStr;
    engine::Handle<UISwitchChild> btnTrans;
    engine::Handle<UIFrameIndex> rewardFrameIndex;  // Bomb 0, Laser 1, Colouring 2, Flash 3

    // A pooled copy still points at its template's parts: it finds its own, and wires its buttons.
    void Awake() override;

    void RefreshInfo(const TaskInfo& task, int index, UIGameTask* owner);
    // Done is shown capped at need.
    void SetProgress(int done, int need);
    void RefreshButton();
    void OnBtnClick();

    [[nodiscard]] int TaskId() const { return taskId_; }
    [[nodiscard]] bool IsComplete() const { return complete_; }

  private:
    int taskId_ = 0;
    TaskInfo task_;
    engine::Handle<UIGameTask> owner_;
    bool complete_ = false;
};

}  // namespace zeph
