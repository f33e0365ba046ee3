#pragma once
// MD5 as lower-case hex, for the request signature the game server checks. MD5 is broken as a
// security hash; it is kept only because the server's protocol is built on it.

#include <string>

#include "engine/crypto/Bytes.h"

namespace zeph::engine::crypto {

// 32 lower-case hex digits; empty (with an error line) only if the library has no MD5 at all.
std::string Md5Hex(ByteView bytes);
std::string Md5Hex(std::string_view text);

}  // namespace zeph::engine::crypto
