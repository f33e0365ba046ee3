#include "progress/TaskItem.h"

#include "audio_fx/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "i18n/I18N.h"
#include "progress/DataSaveManager.h"
#include "progress/ProgressWindows.h"
#include "progress/TaskManager.h"
#include "progress/UIGameTask.h"

#include <algorithm>
#include <string>

namespace zeph {

using engine::Transform;

namespace {

// The part at `path` below `root` (on that object or under it) when the handle does not already point
// inside `root`.
template <class T>
void Own(engine::Handle<T>& part, Transform* root, const char* path) {
    if (T* p = part.Get(); p && p->transform()->IsChildOf(root)) return;
    Transform* found = root->Find(path);
    part = found ? found->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

std::string Localised(std::string_view key, std::initializer_list<std::string> args) {
    return I18N::Instance().GetValue(key, args, "");
}

}  // namespace

void TaskItem::Awake() {
    Transform* root = transform();
    Own(title, root, "title");
    Own(rewardNum, root, "rewardNum");
    Own(bar, root, "barBack/bar");
    Own(barStr, root, "barStr");
    Own(btnTrans, root, "btnTrans");
    Own(rewardFrameIndex, root, "reward");
    // The switch's and the frame's own targets came with the copy too.
    if (UISwitchChild* s = btnTrans.Get(); s && (!s->parent || !s->parent->IsChildOf(root)))
        s->parent = s->transform();
    if (UIFrameIndex* f = rewardFrameIndex.Get();
        f && (!f->targetImage || !f->targetImage->transform()->IsChildOf(root)))
        f->targetImage = f->gameObject()->GetComponent<engine::Image>();
    // Buttons wired in code do not come with a copy: each item wires its own.
    if (UISwitchChild* s = btnTrans.Get()) {
        engine::Handle<TaskItem> self(this);
        for (engine::Button* button : s->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
            button->onClick.AddListener([self] {
                if (TaskItem* item = self.Get()) item->OnBtnClick();
            });
        }
    }
}

void TaskItem::RefreshInfo(const TaskInfo& task, int /*index*/, UIGameTask* owner) {
    owner_ = owner;
    task_ = task;
    taskId_ = task.m_taskId;
    complete_ = false;
    if (engine::Text* t = barStr.Get()) t->text.clear();
    if (engine::Text* t = title.Get()) t->text.clear();
    if (UIFrameIndex* frame = rewardFrameIndex.Get()) {
        // The frame order is Bomb, Laser, Colouring, Flash: the prop kinds' own order.
        if (task.RewardType != PropType::Other) frame->SetIndex(static_cast<int>(task.RewardType));
    }
    const TaskData& data = TaskManager::Instance().Data();
    const std::string need = std::to_string(task.m_needNum);
    auto show = [&](int done, std::string text) {
        SetProgress(done, task.m_needNum);
        if (engine::Text* t = title.Get()) t->text = std::move(text);
    };
    switch (task.m_taskType) {
        case TaskType::logIn:
            show(data.logIn, I18N::Instance().GetValue("task_title_1"));
            break;
        case TaskType::passLevel:
            show(data.passLevelNum, Localised("task_title_2", {need}));
            break;
        case TaskType::onLine:
            show(data.onLineTime, Localised("task_title_3", {need}));
            break;
        case TaskType::gatherBall:
            show(data.gatherBallNum, Localised("task_title_4", {need}));
            break;
        case TaskType::other:
        case TaskType::advAward:
            break;
    }
    if (engine::Text* t = rewardNum.Get()) t->text = "x" + std::to_string(task.m_awardCount);
    RefreshButton();
}

void TaskItem::SetProgress(int done, int need) {
    if (done >= need) {
        complete_ = true;
        done = need;
    }
    if (engine::Text* t = barStr.Get())
        t->text = Localised("task_1", {std::to_string(done), std::to_string(need)});
    if (engine::Image* b = bar.Get())
        b->SetFillAmount(need != 0 ? static_cast<float>(done) / static_cast<float>(need) : 1.0f);
}

void TaskItem::RefreshButton() {
    UISwitchChild* state = btnTrans.Get();
    if (!state) return;
    if (TaskManager::Instance().IsTaskClaimed(taskId_)) {
        state->SetIndex(kClaimedChild);
    } else {
        state->SetIndex(complete_ ? kClaimableChild : kRunningChild);
    }
}

void TaskItem::OnBtnClick() {
    if (!complete_) {
        ProgressWindows::Toast("task_4");
        return;
    }
    TaskManager& tasks = TaskManager::Instance();
    // A claimed task shows no button, so only a stray call gets here: it pays nothing again.
    if (tasks.IsTaskClaimed(taskId_)) return;
    // The list refill below hands this item another task: the popup shows the one claimed here.
    const TaskInfo task = task_;
    if (task.m_taskType == TaskType::advAward) {
        tasks.AddProgress(TaskType::advAward);
        const int watched = tasks.Data().advAwardNum;
        if (watched >= task.m_awardCount) tasks.ClaimTask(task.m_taskId);
        SetProgress(watched, task.m_awardCount);
        if (engine::Text* t = title.Get())
            t->text = Localised("task_title_5", {std::to_string(watched), std::to_string(task.m_awardCount)});
    } else {
        tasks.ClaimTask(task.m_taskId);
        DataSaveManager::Instance().AddProp(task.RewardType, task.m_awardCount, true);
    }
    RefreshButton();
    if (UIGameTask* owner = owner_.Get()) owner->RefreshTaskList();
    ProgressWindows::OpenReceivedItems({ItemData(task.RewardType, task.m_awardCount)});
    AudioManager::Instance().Play("Click", 1);
}

}  // namespace zeph
