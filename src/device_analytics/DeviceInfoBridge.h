#pragma once
// DeviceInfoBridge: starts the native device-information plugin once (Init) and hands its one answer,
// moved to the main thread, to the handler the online session installed. The bridge itself knows
// nothing of the session: it only carries the text.

#include <functional>
#include <string>

namespace zeph::DeviceNative {

class DeviceInfoBridge {
  public:
    using AnswerHandler = std::function<void(const std::string& deviceInfo)>;

    static void Init();

    // Main thread only. The handler runs on the main thread, once per answer; without one the answer is
    // logged as lost.
    static void SetAnswerHandler(AnswerHandler handler);
    // Runs the handler on the answer; what the queued action of the listener calls.
    static void Deliver(const std::string& deviceInfo);
};

}  // namespace zeph::DeviceNative
