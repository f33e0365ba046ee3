#pragma once
// TaskData: the day's task counters and claims, saved under "TaskManagerTaskData". The field order is the
// order of the stored JSON text; "receiveTeskAwardList" is spelled as earlier builds stored it.

#include "QelUtils/records/RecordFields.h"

#include <string_view>
#include <tuple>
#include <vector>

namespace zeph {

struct TaskData {
    static constexpr std::string_view FullName = "TaskData";

    int logIn = 1;          // stays 1 all day
    int passLevelNum = 0;   // levels newly reached today
    int onLineTime = 0;     // whole minutes played today, at most 15
    int gatherBallNum = 0;  // balls gathered into the pots today
    int advAwardNum = 0;
    std::vector<int> receiveTeskAwardList;  // ids of claimed tasks
    std::vector<int> receiveTaskBoxList;    // indexes (0..3) of claimed boxes

    static constexpr auto Fields() {
        return std::tuple{Field("logIn", &TaskData::logIn),
                          Field("passLevelNum", &TaskData::passLevelNum),
                          Field("onLineTime", &TaskData::onLineTime),
                          Field("gatherBallNum", &TaskData::gatherBallNum),
                          Field("advAwardNum", &TaskData::advAwardNum),
                          Field("receiveTeskAwardList", &TaskData::receiveTeskAwardList),
                          Field("receiveTaskBoxList", &TaskData::receiveTaskBoxList)};
    }
};

}  // namespace zeph
