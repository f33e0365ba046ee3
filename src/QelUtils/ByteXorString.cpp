/*
 * Flips the bytes in the caller's own buffer, so a second Decode on it with the same key encodes
 * them again.
 */
#include "QelUtils/ByteXorString.h"

#include <algorithm>

namespace zeph {

std::string ByteXorString::Decode(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& key) {
    if (!key.empty())
        for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % key.size()];
    const auto end = std::find(data.begin(), data.end(), std::uint8_t{0});
    return std::string(data.begin(), end);
}

}  // namespace zeph
