// The web ad's address builder on any strategy address and any advertising id (split at the first NUL):
// it never throws, and what it lets through is an http(s) address without spaces or control bytes in
// which the id sits escaped, so that an address without the mark comes back unchanged.
#include "ads/WebAdAddress.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view address = input.substr(0, split);
    const std::string_view id =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    const auto built = zeph::WebAdAddress::Build(address, id);
    if (!built) return 0;
    std::string scheme = built->substr(0, std::min<std::size_t>(built->size(), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (scheme.rfind("http://", 0) != 0 && scheme.rfind("https://", 0) != 0) std::abort();
    if (std::any_of(built->begin(), built->end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u <= 0x20 || u == 0x7f;
        }))
        std::abort();
    if (address.find(zeph::WebAdAddress::kIdMark) == std::string_view::npos && *built != address)
        std::abort();
    return 0;
}
