/*
 * Copies the address piece by piece with the encoded id in place of each mark, and tests the
 * finished string only at the end.
 */
#include "ads/WebAdAddress.h"

#include "engine/net/WebAddress.h"

namespace zeph {

std::optional<std::string> WebAdAddress::Build(std::string_view address, std::string_view advertisingId) {
    const std::string id = engine::PercentEncode(advertisingId);
    std::string built;
    built.reserve(address.size());
    for (std::size_t at = 0;;) {
        const std::size_t mark = address.find(kIdMark, at);
        built.append(address.substr(at, mark == std::string_view::npos ? mark : mark - at));
        if (mark == std::string_view::npos) break;
        built += id;
        // The search runs over the original address, so an inserted id is not scanned for marks.
        at = mark + kIdMark.size();
    }
    if (!engine::IsWebAddress(built)) return std::nullopt;
    return built;
}

}  // namespace zeph
