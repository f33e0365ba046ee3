#pragma once
// The platform's advertising id, read afresh on every call as the ad services answer it. On this machine
// it is a stand-in: a random id made once and kept in the preference store ("deviceinfo.advertisingId"),
// so it stays the same across runs until the store is wiped. The setting "deviceinfo.advertisingIdMode"
// plays the two other answers of a phone: "noInfo" (the ad services give no information) and "empty"
// (the user has removed the id). Main thread only.

#include <optional>
#include <string>
#include <string_view>

namespace zeph::platform {

class AdvertisingIdClient {
  public:
    static constexpr std::string_view kModeKey = "deviceinfo.advertisingIdMode";
    static constexpr std::string_view kPrefKey = "deviceinfo.advertisingId";

    class Info {
      public:
        explicit Info(std::string id) : id_(std::move(id)) {}
        [[nodiscard]] const std::string& getId() const { return id_; }

      private:
        std::string id_;
    };

    // No info in the "noInfo" mode; an empty id in the "empty" mode; else the kept id, made on first use.
    [[nodiscard]] static std::optional<Info> getAdvertisingIdInfo();
};

}  // namespace zeph::platform
