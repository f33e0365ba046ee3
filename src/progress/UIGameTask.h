#pragma once
// UIGameTask: the daily-task window: the eight tasks in a scrolling list (claimable first, then running,
// then claimed), a bar of completed tasks and four milestone boxes. Claims pay props into the saved
// progress, show the received items and tell the home screen to refresh its red dot.

#include "QelUI/UIPopAnimate.h"
#include "QelUtils/pools/BhvEasyPool.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "progress/TaskInfo.h"

#include <vector>

namespace zeph {

class UIGameTask : public engine::ComponentT<UIGameTask> {
  public:
    engine::Handle<UIPopAnimate> pop;
    engine::Handle<engine::Transform> TaskList;  // the task items, in display order
    engine::Handle<BhvEasyPool> taskPool;
    engine::Handle<engine::Image> barImg;
    engine::Handle<engine::ScrollRect> Scroll;
    engine::Handle<engine::Text> finishTaskText;
    // One cell per box, in order, each with the children "Num" (text), "Icon" (a switch: closed, open;
    // the closed child's animation runs while claimable) and "Light".
    engine::Handle<engine::Transform> boxTrans;

    // After the window is shown: the list built afresh, the boxes, the bar, scrolled to the top.
    void Init();
    // Sorts the table by state (1, 0, -1) then id, and fills the items in place.
    void RefreshTaskList();
    void RefreshBoxes();
    void OnClickBox(int index);
    void Close();

    // The table in display order.
    [[nodiscard]] static std::vector<TaskInfo> SortedTasks();
};

}  // namespace zeph
