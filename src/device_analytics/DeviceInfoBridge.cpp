#include "device_analytics/DeviceInfoBridge.h"

#include "device_analytics/DeviceInfoBridgeWrapper.h"
#include "engine/core/Log.h"

namespace zeph::DeviceNative {

namespace {

DeviceInfoBridge::AnswerHandler& Handler() {
    static DeviceInfoBridge::AnswerHandler handler;
    return handler;
}

}  // namespace

void DeviceInfoBridge::Init() {
    DeviceInfoBridgeWrapper::I().Init();
}

void DeviceInfoBridge::SetAnswerHandler(AnswerHandler handler) {
    Handler() = std::move(handler);
}

void DeviceInfoBridge::Deliver(const std::string& deviceInfo) {
    if (!Handler()) {
        engine::log::Warn("DeviceInfoBridge: the device information arrived with nobody to take it");
        return;
    }
    Handler()(deviceInfo);
}

}  // namespace zeph::DeviceNative
