#pragma once
// The withdrawal conditions of one practice-balance stage, and a list of them.

#include "QelUtils/records/RecordFields.h"

#include <tuple>
#include <vector>

namespace zeph {

struct WithDrawJsonMissionFalseData {
    int amount = 0;
    int number = 0;
    int dailyWithdrawalTimes = 1;
    int alreadyLevel = 0;
    int needLevel = 0;
    int alreadyLoginDays = 0;
    int needLoginDays = 0;
    int adWatchedCount = 0;

    WithDrawJsonMissionFalseData() = default;
    WithDrawJsonMissionFalseData(int amount_, int number_, int dailyWithdrawalTimes_, int alreadyLevel_,
                                 int needLevel_, int alreadyLoginDays_, int needLoginDays_,
                                 int adWatchedCount_)
        : amount(amount_),
          number(number_),
          dailyWithdrawalTimes(dailyWithdrawalTimes_),
          alreadyLevel(alreadyLevel_),
          needLevel(needLevel_),
          alreadyLoginDays(alreadyLoginDays_),
          needLoginDays(needLoginDays_),
          adWatchedCount(adWatchedCount_) {}

    static constexpr auto Fields() {
        using R = WithDrawJsonMissionFalseData;
        return std::tuple{Field("amount", &R::amount),
                          Field("number", &R::number),
                          Field("dailyWithdrawalTimes", &R::dailyWithdrawalTimes),
                          Field("alreadyLevel", &R::alreadyLevel),
                          Field("needLevel", &R::needLevel),
                          Field("alreadyLoginDays", &R::alreadyLoginDays),
                          Field("needLoginDays", &R::needLoginDays),
                          Field("adWatchedCount", &R::adWatchedCount)};
    }
};

struct WithDrawMissionFalseData {
    std::vector<WithDrawJsonMissionFalseData> amountList;

    static constexpr auto Fields() {
        return std::tuple{Field("amountList", &WithDrawMissionFalseData::amountList)};
    }
};

}  // namespace zeph
