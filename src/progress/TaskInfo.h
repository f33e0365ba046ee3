#pragma once
// TaskInfo: one daily task of the fixed table: which counter it reads, the count that completes it and
// the prop it pays.

#include "board/ProgressServices.h"
#include "board/PropType.h"

namespace zeph {

struct TaskInfo {
    int m_taskId = 0;
    TaskType m_taskType = TaskType::other;
    int m_needNum = 0;
    int m_awardCount = 0;
    PropType RewardType = PropType::Other;

    TaskInfo() = default;
    TaskInfo(int taskId, TaskType taskType, int needNum, int awardCount, PropType rewardType)
        : m_taskId(taskId),
          m_taskType(taskType),
          m_needNum(needNum),
          m_awardCount(awardCount),
          RewardType(rewardType) {}
};

}  // namespace zeph
