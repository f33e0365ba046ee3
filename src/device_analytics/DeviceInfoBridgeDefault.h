#pragma once
// DeviceInfoBridgeDefault: the bridge of a platform without the plugin; it only logs, so the online
// start-up never begins there.

#include "device_analytics/IDeviceInfoBridge.h"

namespace zeph::DeviceNative {

class DeviceInfoBridgeDefault : public IDeviceInfoBridge {
  public:
    void Init() override;
};

}  // namespace zeph::DeviceNative
