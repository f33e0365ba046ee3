#pragma once
// DeviceInfoBridgeListenerProxy: the listener the plugin calls on its own thread. It keeps the text and
// queues one action on the main thread; nothing else happens on the plugin's thread.

#include "platform/deviceinfo/DeviceInfoListener.h"

#include <string>

namespace zeph::DeviceNative {

class DeviceInfoBridgeListenerProxy : public platform::DeviceInfoListener {
  public:
    void OnNotifyDeviceInfo(std::string deviceInfo) override;
};

}  // namespace zeph::DeviceNative
