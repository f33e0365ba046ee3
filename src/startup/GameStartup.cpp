/*
 * Reseeds the game's random source and then hooks the request events, the session save and the
 * server API into the objects that own them. Run calls these steps in order. TrackRequestEvent is
 * not called there: it is the function left behind as the hook, and it runs later, once for each
 * event.
 */
#include "startup/GameStartup.h"

#include "QelUtils/MyRandom.h"
#include "device_analytics/ThinkingAnalyticsManager.h"
#include "engine/core/Log.h"
#include "online/OSDataManager.h"
#include "online/OnlineContext.h"
#include "online/ServerApiLocator.h"
#include "progress/RecordFlushRegistry.h"

namespace zeph {

void GameStartup::Run() {
    // The engine's source has just been seeded (from --seed for a replay): the game's source follows it.
    MyRandom::ResetSeed();
    ConnectRequestAnalytics();
    RegisterSessionRecord();
    ChooseServerApi();
}

void GameStartup::ConnectRequestAnalytics() {
    OnlineContext::Current().trackEvent = &GameStartup::TrackRequestEvent;
}

void GameStartup::RegisterSessionRecord() {
    // The store is fetched when the flush runs, so registering does not touch it.
    RecordFlushRegistry::Register("OSDataManager", [] { OSDataManager::Instance().SaveIfDirty(); });
}

void GameStartup::ChooseServerApi() {
    (void)ServerApiLocator::Instance();
}

void GameStartup::TrackRequestEvent(std::string_view event) {
    ThinkingAnalyticsManager* manager = ThinkingAnalyticsManager::I();
    // The manager is looked up for each event, so one created after Run still gets the later
    // events.
    if (manager == nullptr) return;
    if (event == "ServerLogin") {
        manager->TrackServerLoginEvent();
    } else if (event == "ServerLoginFail") {
        manager->TrackServerLoginFailEvent();
    } else if (event == "ServerSt") {
        manager->TrackServerStEvent();
    } else {
        engine::log::Warn("GameStartup: the request event '{}' has no analytics method; not sent", event);
    }
}

}  // namespace zeph
