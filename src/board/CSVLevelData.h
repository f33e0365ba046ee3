#pragma once
// CSVLevelData: one row of the level table "CSVLevel".

#include "QelUtils/records/RecordFields.h"

#include <string>
#include <tuple>

namespace zeph {

struct CSVLevelData {
    int level = 1;  // the 0-based level index the row describes; rows are found by it, not by position
    int ballNum = 1;
    std::string map;  // the level string

    static constexpr auto Fields() {
        return std::tuple{Field("level", &CSVLevelData::level), Field("ballNum", &CSVLevelData::ballNum),
                          Field("map", &CSVLevelData::map)};
    }
};

}  // namespace zeph
