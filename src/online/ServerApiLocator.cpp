#include "online/ServerApiLocator.h"

#include "engine/settings/Settings.h"
#include "online/HttpRequest.h"
#include "online/HttpServerApi.h"
#include "online/MockServerApi.h"

namespace zeph {

namespace {

IServerApi*& Override() {
    static IServerApi* api = nullptr;
    return api;
}

}  // namespace

void ServerApiLocator::Use(IServerApi* api) {
    Override() = api;
}

IServerApi& ServerApiLocator::Instance() {
    if (Override() != nullptr) return *Override();
    if (engine::Settings::GetString(HttpRequestOptions::kServerUrlKey).empty())
        return MockServerApi::Instance();
    return HttpServerApi::Instance();
}

}  // namespace zeph
