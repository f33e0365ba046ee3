#include "device_analytics/DeviceInfoBridgeDefault.h"

#include "engine/core/Log.h"

namespace zeph::DeviceNative {

void DeviceInfoBridgeDefault::Init() {
    engine::log::Info("DeviceInfoBridgeDefault init");
}

}  // namespace zeph::DeviceNative
