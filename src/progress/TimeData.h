#pragma once
// TimeData: the daily records saved under "TimeRecordTimeData": the last start-up in local ticks, the
// count of days with a start-up, when the next sign-in day opens and the last signed day of the seven-day
// cycle. All four start at -1 (never). The field order is the order of the stored JSON text.

#include "QelUtils/records/RecordFields.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace zeph {

struct TimeData {
    static constexpr std::string_view FullName = "TimeData";

    std::int64_t lastGameTicks = -1;  // local 100-ns ticks since 0001-01-01 00:00 local time
    int gameDays = -1;                // days with a start-up, minus one
    std::int64_t nextSignTime = -1;   // Unix ms (UTC) of the local midnight after the last sign-in
    int signDays = -1;                // last signed day of the cycle, 0..6; -1 when none

    static constexpr auto Fields() {
        return std::tuple{
            Field("lastGameTicks", &TimeData::lastGameTicks), Field("gameDays", &TimeData::gameDays),
            Field("nextSignTime", &TimeData::nextSignTime), Field("signDays", &TimeData::signDays)};
    }
};

}  // namespace zeph
