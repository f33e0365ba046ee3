#pragma once
// Texts kept XOR-encoded, decoded when read.

#include <cstdint>
#include <string>
#include <vector>

namespace zeph {

class ByteXorString {
  public:
    // Each byte XORed in place with key[position % key length]; the text before the first NUL.
    static std::string Decode(std::vector<std::uint8_t>& data, const std::vector<std::uint8_t>& key);
};

}  // namespace zeph
