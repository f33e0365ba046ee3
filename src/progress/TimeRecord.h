#pragma once
// TimeRecord: decides once per start-up whether this is the first start-up of a new local calendar day
// (which resets the daily tasks), counts the days with a start-up and keeps the seven-day sign-in state.
// Dates follow the device's local calendar; each change is written by the next CheckSave.

#include "QelUtils/Singleton.h"
#include "board/ProgressServices.h"
#include "engine/time/Clock.h"
#include "progress/TimeData.h"

#include <cstdint>
#include <string_view>

namespace zeph {

class TimeRecord : public Singleton<TimeRecord>, public ISignInRecord {
  public:
    static constexpr std::string_view SAVE_KEY = "TimeRecord";
    // Where an unreadable stored record is kept aside, as it was, before starting from a fresh one.
    static constexpr std::string_view kDamagedKey = "TimeRecordTimeData.damaged";
    static constexpr int signMaxDay = 7;

    // Per-day states of GetSignState.
    static constexpr int kLaterDay = 0;
    static constexpr int kSigned = 1;
    static constexpr int kSignable = 2;
    static constexpr int kOutsideCycle = 3;

    // Load, CheckFirstLoginToday, CheckTodaySignState, ResetSign; registers the record with the flush
    // registry. Once per start-up.
    void Init() override;
    // A stored record replaces the current one. Unreadable text is logged, kept under kDamagedKey and
    // replaced by a fresh record; a signed day outside the cycle is clamped and logged.
    void Load();
    void CheckFirstLoginToday();
    void CheckTodaySignState();
    void ResetSign();
    // Writes the record when dirty.
    void CheckSave() override;

    [[nodiscard]] bool IsFirstLoginToday() const override { return mIsFirstLoginToday; }
    [[nodiscard]] bool IsSignedToday() const override { return mIsSignedToday; }
    [[nodiscard]] int signDays() const { return mData.signDays; }
    // 1 signed, 2 may be signed now, 3 outside the cycle, else 0 (a later day). `day` counts from 0.
    [[nodiscard]] int GetSignState(int day) const;
    // Records a sign-in made today; the next day opens at the coming local midnight.
    void SignDirty();

    // Unix milliseconds of the instant a local date-time names.
    [[nodiscard]] static std::int64_t ConvertDateTimeToUtc_13(const engine::DateTime& local);

    [[nodiscard]] const TimeData& Data() const { return mData; }
    [[nodiscard]] bool IsDirty() const { return mIsDirty; }

  private:
    TimeData mData;
    bool mIsDirty = false;
    bool mIsFirstLoginToday = false;
    bool mIsSignedToday = false;
};

}  // namespace zeph
