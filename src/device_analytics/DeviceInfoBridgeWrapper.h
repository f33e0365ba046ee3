#pragma once
// DeviceInfoBridgeWrapper: holds the platform's bridge, made on first use. The target is a phone, whose
// plugin the stand-in under platform/deviceinfo plays here, so this is always the Android bridge.

#include "device_analytics/IDeviceInfoBridge.h"

namespace zeph::DeviceNative {

class DeviceInfoBridgeWrapper {
  public:
    static IDeviceInfoBridge& I();
};

}  // namespace zeph::DeviceNative
