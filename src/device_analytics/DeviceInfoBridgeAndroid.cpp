#include "device_analytics/DeviceInfoBridgeAndroid.h"

#include "device_analytics/DeviceInfoBridgeListenerProxy.h"
#include "engine/core/Log.h"
#include "platform/deviceinfo/Activity.h"
#include "platform/deviceinfo/DeviceHandle.h"

#include <memory>

namespace zeph::DeviceNative {

void DeviceInfoBridgeAndroid::Init() {
    engine::log::Info("DeviceInfoBridgeAndroid init");
    platform::DeviceHandle& plugin = platform::DeviceHandle::getInstance();
    plugin.init(platform::Activity::Current());
    plugin.bindProxy(std::make_shared<DeviceInfoBridgeListenerProxy>());
}

}  // namespace zeph::DeviceNative
