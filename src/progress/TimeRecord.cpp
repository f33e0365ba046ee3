#include "progress/TimeRecord.h"

#include "QelUtils/prefs/PrefsJsonStore.h"
#include "engine/core/Log.h"
#include "progress/RecordFlushRegistry.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace zeph {

namespace log = engine::log;
using engine::Clock;

namespace {

constexpr std::int64_t kDayMilliseconds = 24LL * 60 * 60 * 1000;

auto CalendarDate(const engine::DateTime& date) {
    return std::tuple{date.year, date.month, date.day};
}

}  // namespace

void TimeRecord::Init() {
    Load();
    CheckFirstLoginToday();
    CheckTodaySignState();
    ResetSign();
    RecordFlushRegistry::Register("TimeRecord", [] { TimeRecord::Instance().CheckSave(); });
}

void TimeRecord::Load() {
    // Read straight from the store: a normal load writes no log line.
    const auto& store = PrefsJsonStore::Instance().Store();
    if (!store) return;
    const std::string key = PrefsJsonStore::Key<TimeData>(SAVE_KEY);
    const std::string text = store->GetString(key, "");
    if (text.empty()) return;
    TimeData read{};
    try {
        FromJson(text, read);
    } catch (const JsonRecordError& e) {
        // An unreadable record must not keep the game from starting: the text is kept aside and the
        // player starts from a fresh record (a new day, day 1 signable), which the next tick writes.
        log::Error("TimeRecord: the stored {} cannot be read ({}); kept under {}, starting afresh", key,
                   e.what(), kDamagedKey);
        store->SetString(kDamagedKey, text);
        mData = TimeData{};
        mIsDirty = true;
        return;
    }
    // A signed day outside the cycle would leave no day signable and the cycle would never restart.
    const int signDays = std::clamp(read.signDays, -1, signMaxDay - 1);
    if (signDays != read.signDays) {
        log::Warn("TimeRecord: stored signDays {} is out of range; set to {}", read.signDays, signDays);
        read.signDays = signDays;
        mIsDirty = true;
    }
    mData = read;
}

void TimeRecord::CheckFirstLoginToday() {
    const engine::DateTime now = Clock::LocalNow();
    if (mData.lastGameTicks == -1) {
        mIsFirstLoginToday = true;
    } else {
        // Ticks count local wall-clock time, so their calendar fields are the local date of that start-up.
        // Only a later date is a new day: a clock set back is not.
        mIsFirstLoginToday = CalendarDate(now) > CalendarDate(Clock::FromTicks(mData.lastGameTicks));
    }
    if (mIsFirstLoginToday) ++mData.gameDays;
    mData.lastGameTicks = now.Ticks();
    mIsDirty = true;
}

void TimeRecord::CheckTodaySignState() {
    mIsSignedToday =
        mData.nextSignTime != -1 && ConvertDateTimeToUtc_13(Clock::LocalNow()) < mData.nextSignTime;
}

void TimeRecord::ResetSign() {
    if (mIsSignedToday || mData.signDays + 1 != signMaxDay) return;
    mData.signDays = -1;
    mIsDirty = true;
}

void TimeRecord::CheckSave() {
    if (!mIsDirty) return;
    mIsDirty = false;
    PrefsJsonStore::Instance().Save(SAVE_KEY, mData);
}

int TimeRecord::GetSignState(int day) const {
    if (mData.signDays >= day) return kSigned;
    if (day == mData.signDays + 1 && !mIsSignedToday) return kSignable;
    if (day > signMaxDay - 1) return kOutsideCycle;
    return kLaterDay;
}

void TimeRecord::SignDirty() {
    ++mData.signDays;
    engine::DateTime midnight = Clock::LocalNow();
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    mData.nextSignTime = ConvertDateTimeToUtc_13(midnight) + kDayMilliseconds;
    mIsSignedToday = true;
    mIsDirty = true;
}

std::int64_t TimeRecord::ConvertDateTimeToUtc_13(const engine::DateTime& local) {
    // A date the clock hands out always names an instant; a hand-made invalid one counts as the epoch.
    return local.UnixMilliseconds().value_or(0);
}

}  // namespace zeph
