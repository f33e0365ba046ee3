#include "device_analytics/DeviceInfoBridge.h"

#include "device_analytics/DeviceInfoBridgeAndroid.h"
#include "device_analytics/DeviceInfoBridgeDefault.h"
#include "device_analytics/DeviceInfoBridgeListenerProxy.h"
#include "device_analytics/DeviceInfoBridgeWrapper.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThread.h"
#include "platform/deviceinfo/Activity.h"
#include "platform/deviceinfo/DeviceHandle.h"

#include <memory>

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

IDeviceInfoBridge& DeviceInfoBridgeWrapper::I() {
    static DeviceInfoBridgeAndroid bridge;
    return bridge;
}

void DeviceInfoBridgeAndroid::Init() {
    engine::log::Info("DeviceInfoBridgeAndroid init");
    platform::DeviceHandle& plugin = platform::DeviceHandle::getInstance();
    plugin.init(platform::Activity::Current());
    plugin.bindProxy(std::make_shared<DeviceInfoBridgeListenerProxy>());
}

void DeviceInfoBridgeDefault::Init() {
    engine::log::Info("DeviceInfoBridgeDefault init");
}

void DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo(std::string deviceInfo) {
    engine::MainThread::Post([text = std::move(deviceInfo)] { DeviceInfoBridge::Deliver(text); });
}

}  // namespace zeph::DeviceNative
