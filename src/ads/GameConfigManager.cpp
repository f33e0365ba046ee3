/*
 * Answers questions about game limits from an optional configuration and times the pop-up from the
 * last recorded video. Without a configuration the getters fall back to 1 and false, and no
 * waiting time is subtracted.
 */
#include "ads/GameConfigManager.h"

#include <chrono>

namespace zeph {

GameConfigManager& GameConfigManager::I() {
    static GameConfigManager instance;
    return instance;
}

GameConfigManager::GameConfigManager() {
    const DateTime t = now();
    const auto day = std::chrono::duration_cast<TimeSpan>(std::chrono::hours(24));
    // Cuts the current time back to midnight, so until ResetTime runs the wait is measured from
    // the start of that day.
    lastVideoTime = DateTime{TimeSpan(t.sinceEpoch.count() - t.sinceEpoch.count() % day.count()), t.kind};
}

int GameConfigManager::GetGameHbNum() const {
    return gameConfigParam ? gameConfigParam->game_video_synthesisTimes_limit : 1;
}

bool GameConfigManager::IsShowFullScree_gameRedPacket() const {
    return gameConfigParam ? gameConfigParam->isShowFullScree_gameRedPacket : false;
}

void GameConfigManager::ResetTime() {
    lastVideoTime = now();
}

bool GameConfigManager::ShowPassLvPopUp() const {
    using namespace std::chrono;
    const TimeSpan span = now().sinceEpoch - lastVideoTime.sinceEpoch;
    // The span's hours, minutes and seconds parts; its whole days do not count.
    const auto withinDay = span % duration_cast<TimeSpan>(hours(24));
    std::int64_t seconds = duration_cast<std::chrono::seconds>(withinDay).count();
    // With a limit of 60, a span of 50 seconds gives -10 and no pop-up, 60 gives 0 and shows it. A
    // span of 24 hours and 10 seconds counts as 10, so it gives -50 and no pop-up.
    if (gameConfigParam) seconds -= gameConfigParam->game_video_time_limit;
    return seconds >= 0;
}

}  // namespace zeph
