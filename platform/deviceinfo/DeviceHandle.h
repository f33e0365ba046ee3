#pragma once
// The native device-information plugin: the game gets the plugin object (getInstance), starts it with
// the current activity (init) and hands it a listener (bindProxy); the plugin then answers once, on a
// thread of its own, with the device information as a JSON text (OnNotifyDeviceInfo).
//
// On this machine it is a stand-in. The answer describes the host: the screen, language, locale, time
// zone, system, model and brand; the package name and version of the activity; and what the settings
// "deviceinfo.*" say of the emulator, adb, root and VPN flags, the mcc, the channel and the install
// source. `androidId` is 16 hex digits of an HMAC-SHA256 keyed by the package name over the machine id
// and the user id, so it is stable per install and reveals neither; the MAC is the fixed
// "02:00:00:00:00:00" and the IMEI is empty, as on current phones. The answer comes after
// "deviceinfo.delayMs" milliseconds; "deviceinfo.silent" (or SetAnswer(nullopt)) keeps it from coming.

#include "platform/deviceinfo/Activity.h"
#include "platform/deviceinfo/DeviceInfoListener.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zeph::platform {

class DeviceHandle {
  public:
    static constexpr std::string_view kDelayKey = "deviceinfo.delayMs";
    static constexpr std::string_view kSilentKey = "deviceinfo.silent";
    static constexpr int kDefaultDelayMs = 300;

    static DeviceHandle& getInstance();

    // Keeps the activity the answer describes.
    void init(const Activity& activity);
    // Keeps the listener and, the first time, starts the answer's thread. Later calls only replace the
    // listener: the plugin answers once.
    void bindProxy(std::shared_ptr<DeviceInfoListener> listener);

    // ---- tests and tools
    // The text to answer with in place of the host's record; nullopt keeps the plugin silent. Reset
    // goes back to the host's record and the settings.
    static void SetAnswer(std::optional<std::string> text);
    static void SetDelayMs(int milliseconds);
    // Stops a pending answer, joins its thread and forgets everything.
    static void Reset();
    [[nodiscard]] static bool Answered();
    // Whether bindProxy has started the answer's thread.
    [[nodiscard]] static bool Started();

    // The host's record for the activity, as the plugin would send it.
    [[nodiscard]] static std::string BuildAnswer(const Activity& activity);
    // 16 lowercase hex digits: the start of HMAC-SHA256(key = package name, machine id + ":" + user id).
    [[nodiscard]] static std::string AndroidId(std::string_view packageName, std::string_view machineId,
                                               std::string_view userId);

    ~DeviceHandle();

  private:
    DeviceHandle() = default;
    void Run(std::string text, int delayMs);
    void Stop();

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool started_ = false;
    bool answered_ = false;
    Activity activity_;
    std::shared_ptr<DeviceInfoListener> listener_;
    std::thread thread_;
};

}  // namespace zeph::platform
