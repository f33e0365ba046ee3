/*
 * Picks the server API anew on each call: an implementation set through Use wins, then the address
 * setting decides between the HTTP and the canned one.
 */
#include "online/ServerApiLocator.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "online/HttpRequest.h"
#include "online/HttpServerApi.h"
#include "online/MockServerApi.h"

#include <atomic>

namespace zeph {

namespace {

// Returns the pointer by reference so that Use can assign it; as a local static it is ready even
// for calls during static initialisation.
IServerApi*& Override() {
    static IServerApi* api = nullptr;
    return api;
}

// Atomic, so that exchange lets exactly one caller log.
std::atomic<bool> gCannedAnnounced{false};

}  // namespace

void ServerApiLocator::Use(IServerApi* api) {
    Override() = api;
}

IServerApi& ServerApiLocator::Instance() {
    if (Override() != nullptr) return *Override();
    if (engine::Settings::GetString(HttpRequestOptions::kServerUrlKey).empty()) {
        // Said once, so that a build that lost its address is never taken for a real session.
        if (!gCannedAnnounced.exchange(true)) {
            engine::log::Info(
                "ServerApiLocator: no game server address in {}; the canned MockServerApi answers and "
                "nothing reaches a server",
                HttpRequestOptions::kServerUrlKey);
        }
        return MockServerApi::Instance();
    }
    return HttpServerApi::Instance();
}

}  // namespace zeph
