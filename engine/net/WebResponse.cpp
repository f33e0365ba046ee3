/*
 * Looks up a reply header by name with a linear search that ignores case, and returns a copy of
 * the first match's value.
 */
#include "engine/net/WebResponse.h"

#include <algorithm>
#include <cctype>

namespace zeph::engine {

std::optional<std::string> WebResponse::Header(std::string_view name) const {
    const auto sameName = [name](const WebHeader& header) {
        // Passing both ends also compares lengths; unsigned char keeps std::tolower defined for
        // bytes above 127.
        return std::equal(
            header.name.begin(), header.name.end(), name.begin(), name.end(),
            [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
    };
    const auto found = std::find_if(headers.begin(), headers.end(), sameName);
    if (found == headers.end()) return std::nullopt;
    return found->value;
}

}  // namespace zeph::engine
