#include "platform/webview/JsBridge.h"

#include "engine/platform/Platform.h"

namespace zeph::platform {

JsBridge* JsBridge::getInstance() {
    static JsBridge bridge;
    return &bridge;
}

bool JsBridge::openBrowser(std::string_view url, const Activity& /*activity*/) {
    // The desktop's browser needs no activity to open from.
    return engine::Platform::OpenURL(url);
}

}  // namespace zeph::platform
