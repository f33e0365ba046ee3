#pragma once
// OnlineContext: the values of the online session that the wire reads but the session controller owns
// (the last server time stamp, the advertising id, the analytics sink for the request events). The
// controller fills it; until then the defaults serve and tests set it directly.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zeph {

struct OnlineContext {
    // `st` of the latest reply; sent back in the device information.
    std::int64_t serverTime = 0;
    // Asked on every request; an empty function answers "none", as the platform does for an empty id.
    std::function<std::string()> advertisingId;
    // Receives the request builder's analytics events ("ServerLogin", "ServerLoginFail", "ServerSt").
    std::function<void(std::string_view event)> trackEvent;

    [[nodiscard]] std::string AdvertisingId() const { return advertisingId ? advertisingId() : "none"; }
    void Track(std::string_view event) const {
        if (trackEvent) trackEvent(event);
    }

    static OnlineContext& Current() {
        static OnlineContext context;
        return context;
    }
};

}  // namespace zeph
