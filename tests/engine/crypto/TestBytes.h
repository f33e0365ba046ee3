#pragma once
// Hex and pattern helpers shared by the cipher tests.

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace zeph::engine::crypto::test {

inline Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// `length` bytes that cover every bit pattern quickly and differ per seed.
inline Bytes Pattern(std::size_t length, unsigned seed = 0) {
    Bytes out(length);
    for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<std::uint8_t>(i * 151 + seed * 29 + 7);
    return out;
}

}  // namespace zeph::engine::crypto::test
