#pragma once
// GameConfigParam: the game configuration limits (red-packet interval, video limits, full-screen switches).

#include "QelUtils/records/RecordFields.h"

#include <tuple>

namespace zeph {

struct GameConfigParam {
    int hall_redPacket_interval = 30;
    int game_video_time_limit = 30;
    int game_video_synthesisTimes_limit = 1;
    bool isShowFullScreen = false;
    int passLv_video_time_limit = 1;
    bool isShowFullScree_gameRedPacket = true;

    static constexpr auto Fields() {
        using R = GameConfigParam;
        return std::tuple{Field("hall_redPacket_interval", &R::hall_redPacket_interval),
                          Field("game_video_time_limit", &R::game_video_time_limit),
                          Field("game_video_synthesisTimes_limit", &R::game_video_synthesisTimes_limit),
                          Field("isShowFullScreen", &R::isShowFullScreen),
                          Field("passLv_video_time_limit", &R::passLv_video_time_limit),
                          Field("isShowFullScree_gameRedPacket", &R::isShowFullScree_gameRedPacket)};
    }
};

}  // namespace zeph
