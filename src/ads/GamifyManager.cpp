/*
 * Resolves the stored strategy's interactive ad into an address for this device and opens it by
 * one of two routes. Both entry points ask DeviceAddress afresh, so a strategy that arrives later
 * is picked up by the next call, and both stop when it yields nothing.
 */
#include "ads/GamifyManager.h"

#include "ads/WebAdAddress.h"
#include "ads/WebViewWindow.h"
#include "engine/core/Log.h"
#include "online/OSDataManager.h"
#include "online/OSGameManager.h"
#include "platform/deviceinfo/Activity.h"

namespace zeph {

// The function-local static is one opener shared by the program. It starts empty and is returned
// by reference so that the host can assign it.
std::function<WebViewWindow*()>& GamifyManager::WindowOpener() {
    static std::function<WebViewWindow*()> opener;
    return opener;
}

std::optional<std::string> GamifyManager::DeviceAddress() {
    const auto strategy = OSDataManager::Instance().GetADStrategyResponseData();
    if (!strategy || !strategy->data || !strategy->data->interactiveAdUrl ||
        strategy->data->interactiveAdUrl->empty())
        return std::nullopt;
    auto address = WebAdAddress::Build(*strategy->data->interactiveAdUrl, OSGameManager::GetAdvertisingId());
    if (!address) {
        engine::log::Warn(
            "GamifyManager: the web ad's address is not an http(s) address with a host; not opened");
        return std::nullopt;
    }
    // The address carries the advertising id.
    if (engine::log::DebugDetails()) engine::log::Info("JsBridge init   " + *address);
    return address;
}

void GamifyManager::Init() {
    const auto address = DeviceAddress();
    if (!address) return;
    jsBridge = platform::JsBridge::getInstance();
    jsBridge->openBrowser(*address, platform::Activity::Current());
}

void GamifyManager::OnButtonClick() {
    const auto address = DeviceAddress();
    if (!address) return;
    auto& opener = WindowOpener();
    // Calling an empty std::function throws, so the opener is tested first; a missing opener and a
    // null window end in the same warning.
    WebViewWindow* window = opener ? opener() : nullptr;
    if (!window) {
        engine::log::Warn("GamifyManager: no web-ad window here; not opened");
        return;
    }
    window->Open(*address);
}

}  // namespace zeph
