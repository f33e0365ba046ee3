#pragma once
// DeviceInfoListener: the listener interface of the device-information plugin.

#include <string>

namespace zeph::platform {

// The plugin calls it on its own thread.
class DeviceInfoListener {
  public:
    virtual ~DeviceInfoListener() = default;
    virtual void OnNotifyDeviceInfo(std::string deviceInfo) = 0;
};

}  // namespace zeph::platform
