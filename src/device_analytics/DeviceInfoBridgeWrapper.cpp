#include "device_analytics/DeviceInfoBridgeWrapper.h"

#include "device_analytics/DeviceInfoBridgeAndroid.h"

namespace zeph::DeviceNative {

IDeviceInfoBridge& DeviceInfoBridgeWrapper::I() {
    static DeviceInfoBridgeAndroid bridge;
    return bridge;
}

}  // namespace zeph::DeviceNative
