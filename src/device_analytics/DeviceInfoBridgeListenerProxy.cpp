#include "device_analytics/DeviceInfoBridgeListenerProxy.h"

#include "device_analytics/DeviceInfoBridge.h"
#include "engine/platform/MainThread.h"

namespace zeph::DeviceNative {

void DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo(std::string deviceInfo) {
    engine::MainThread::Post([text = std::move(deviceInfo)] { DeviceInfoBridge::Deliver(text); });
}

}  // namespace zeph::DeviceNative
