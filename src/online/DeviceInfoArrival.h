#pragma once
// DeviceInfoArrival: what the device information's arrival starts, on the main thread. Install gives
// the plugin the app's activity (package name and version from the configuration asset) and takes the
// bridge's answers; each answer becomes the run's DeviceInfo in the session store, analytics starts and
// sends its device-information event, and the session controller takes its road: InitAd with a saved
// login and token, else Login.
//
// An answer that is not a JSON object is logged and read as "{}", so the start-up goes on with a record
// of empty texts and zeros. The answer and the record carry device identifiers: they reach the log only
// with the debug switch ("log.debugDetails").

#include <string>

namespace zeph {

class DeviceInfoArrival {
  public:
    static void Install();
    static void OnDeviceInfo(const std::string& text);
};

}  // namespace zeph
