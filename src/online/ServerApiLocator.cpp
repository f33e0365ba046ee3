#include "online/ServerApiLocator.h"

#include "engine/settings/Settings.h"
#include "online/HttpRequest.h"
#include "online/HttpServerApi.h"
#include "online/MockServerApi.h"

namespace zeph {

IServerApi& ServerApiLocator::Instance() {
    if (engine::Settings::GetString(HttpRequestOptions::kServerUrlKey).empty())
        return MockServerApi::Instance();
    return HttpServerApi::Instance();
}

}  // namespace zeph
