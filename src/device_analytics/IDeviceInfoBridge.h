#pragma once
// IDeviceInfoBridge: the start of the native device-information plugin on one platform.

namespace zeph::DeviceNative {

class IDeviceInfoBridge {
  public:
    virtual ~IDeviceInfoBridge() = default;
    virtual void Init() = 0;
};

}  // namespace zeph::DeviceNative
