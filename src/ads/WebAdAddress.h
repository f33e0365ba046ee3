#pragma once
// WebAdAddress: the interactive web ad's address for this device. Every "__GAID__" of the ad strategy's
// address becomes the advertising id, percent-encoded outside the unreserved characters (a usual id, of
// letters, digits and dashes, stays as it is); the result opens only as an http or https address with a
// host and without spaces or control characters.

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

struct WebAdAddress {
    static constexpr std::string_view kIdMark = "__GAID__";

    // The address with the id in place of every mark; none when it is not a web address.
    [[nodiscard]] static std::optional<std::string> Build(std::string_view address,
                                                          std::string_view advertisingId);
};

}  // namespace zeph
