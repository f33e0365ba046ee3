/*
 * Shows the daily tasks and milestone boxes from TaskManager's state and handles box claims. Init
 * returns old items to the pool, then fills the list, boxes and bar. The window keeps no copy of
 * the progress: each refresh asks TaskManager again, so a claim has to be recorded there before
 * anything is redrawn. Handles are tested before use, so a part that is not wired is skipped.
 */
#include "progress/UIGameTask.h"

#include "QelBehaviour/SineBase.h"
#include "QelUI/UISwitchChild.h"
#include "QelUtils/QelEvents/GameEvents.h"
#include "QelUtils/QelEvents/GlobalEvent.h"
#include "engine/core/GameObject.h"
#include "progress/DataSaveManager.h"
#include "progress/ProgressWindows.h"
#include "progress/TaskItem.h"
#include "progress/TaskManager.h"

#include <algorithm>
#include <string>

namespace zeph {

using engine::GameObject;
using engine::Transform;

std::vector<TaskInfo> UIGameTask::SortedTasks() {
    const TaskManager& tasks = TaskManager::Instance();
    // A copy, so sorting leaves the shared table in its own order.
    std::vector<TaskInfo> sorted = TaskManager::TaskTable();
    std::stable_sort(sorted.begin(), sorted.end(), [&tasks](const TaskInfo& a, const TaskInfo& b) {
        const int sa = tasks.GetTaskState(a);
        const int sb = tasks.GetTaskState(b);
        // Descending order works because the states are numbered 1 claimable, 0 running and -1
        // claimed. With 450 balls and task 1 claimed, the ids come out as 2, 3, 4, 5, 6, 7, 8, 1.
        if (sa != sb) return sa > sb;
        return a.m_taskId < b.m_taskId;
    });
    return sorted;
}

void UIGameTask::Init() {
    if (UIPopAnimate* p = pop.Get()) p->PopStart();
    Transform* list = TaskList.Get();
    if (BhvEasyPool* pool = taskPool.Get(); list && pool) {
        // Going from the last child down keeps the remaining indices valid if Put takes the item
        // out of the list.
        for (int i = list->ChildCount() - 1; i >= 0; --i) pool->Put(list->GetChild(i)->gameObject());
    }
    RefreshTaskList();
    RefreshBoxes();
    const int completed = TaskManager::Instance().CountCompleted();
    // The last threshold, 8, is the full bar, so 3 completed tasks fill 0.375 of it. The casts
    // avoid an integer division, which would give 0 until all eight were done.
    if (engine::Image* image = barImg.Get())
        image->SetFillAmount(static_cast<float>(completed) /
                             static_cast<float>(TaskManager::BoxThresholds.back()));
    if (engine::Text* text = finishTaskText.Get()) text->text = std::to_string(completed);
    if (engine::ScrollRect* scroll = Scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

void UIGameTask::RefreshTaskList() {
    Transform* list = TaskList.Get();
    BhvEasyPool* pool = taskPool.Get();
    const std::vector<TaskInfo> sorted = SortedTasks();
    for (std::size_t i = 0; i < sorted.size() && list; ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = nullptr;
        // Items already in the list are refilled by position, so a refresh after a claim changes
        // what they show without moving objects. The pool is asked only when the list is too
        // short, as it is after Init has emptied it.
        if (index < list->ChildCount()) {
            item = list->GetChild(index)->gameObject();
        } else if (pool) {
            item = pool->Get();
            if (item) item->transform()->SetParent(list, false);
        }
        if (TaskItem* view = item ? item->GetComponent<TaskItem>() : nullptr)
            view->RefreshInfo(sorted[i], index, this);
    }
    // Sent on every refresh, opening the window included, even when there is no list to fill.
    GlobalEvent::Dispatcher(GameEvents::Refresh_TaskTip);
}

void UIGameTask::RefreshBoxes() {
    Transform* boxes = boxTrans.Get();
    if (!boxes) return;
    const TaskManager& tasks = TaskManager::Instance();
    const int completed = tasks.CountCompleted();
    for (int i = 0; i < static_cast<int>(TaskManager::BoxThresholds.size()) && i < boxes->ChildCount(); ++i) {
        Transform* cell = boxes->GetChild(i);
        const int threshold = TaskManager::BoxThresholds[static_cast<std::size_t>(i)];
        const bool claimed = tasks.IsBoxClaimed(i);
        // With 5 tasks completed, the boxes needing 2 and 4 are claimable unless already claimed,
        // while those needing 6 and 8 are not.
        const bool claimable = !claimed && completed >= threshold;
        if (Transform* num = cell->Find("Num"))
            if (auto* text = num->gameObject()->GetComponentInChildren<engine::Text>(true))
                text->text = std::to_string(threshold);
        if (Transform* icon = cell->Find("Icon")) {
            if (auto* state = icon->gameObject()->GetComponent<UISwitchChild>())
                state->SetIndex(claimed ? 1 : 0);
            // Switched off as well as on, so the wobble stops at the refresh that follows a claim.
            if (icon->ChildCount() > 0)
                for (SineBase* wobble : icon->GetChild(0)->gameObject()->GetComponents<SineBase>())
                    wobble->SetEnabled(claimable);
        }
        if (Transform* light = cell->Find("Light")) light->gameObject()->SetActive(claimable);
    }
}

void UIGameTask::OnClickBox(int index) {
    // Guards the array lookups below, which use the index unchecked.
    if (index < 0 || index >= static_cast<int>(TaskManager::BoxThresholds.size())) return;
    TaskManager& tasks = TaskManager::Instance();
    // Below its threshold a box does nothing at all.
    if (tasks.CountCompleted() < TaskManager::BoxThresholds[static_cast<std::size_t>(index)]) return;
    // Reached only with the threshold met, so the message means claimed and never too early.
    if (tasks.IsBoxClaimed(index)) {
        ProgressWindows::Toast("task_3");
        return;
    }
    // Recorded before the props are paid, so a further click on this box stops at the check above
    // and pays nothing.
    tasks.ClaimBox(index);
    const std::vector<ItemData>& items = TaskManager::BoxRewards()[static_cast<std::size_t>(index)];
    for (const ItemData& item : items) DataSaveManager::Instance().AddProp(item.m_type, item.m_num, true);
    GlobalEvent::Dispatcher(GameEvents::Refresh_TaskTip);
    ProgressWindows::OpenReceivedItems(items);
    // The bar and task list need no redraw, since claiming a box changes neither the completed
    // count nor any task's state.
    RefreshBoxes();
}

void UIGameTask::Close() {
    if (UIPopAnimate* p = pop.Get()) p->PopEnd();
}

}  // namespace zeph
