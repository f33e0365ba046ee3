#pragma once
// DeviceInfoBridgeAndroid: gets the plugin object, starts it with the current activity and binds a
// listener proxy to it. The calls are not guarded: a plugin that is missing fails the loader's start.

#include "device_analytics/IDeviceInfoBridge.h"

namespace zeph::DeviceNative {

class DeviceInfoBridgeAndroid : public IDeviceInfoBridge {
  public:
    void Init() override;
};

}  // namespace zeph::DeviceNative
