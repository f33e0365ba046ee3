#pragma once
// Base64 in the standard alphabet (with "=" padding) and the URL-safe one ("-" and "_"), on OpenSSL's
// EVP codec. Decoders are strict: any character outside the alphabet, whitespace included, or a
// misplaced "=" rejects the whole text, because a reply that is not clean Base64 is a bad reply.

#include <optional>
#include <string>

#include "engine/crypto/Bytes.h"

namespace zeph::engine::crypto {

std::string Base64Encode(ByteView bytes);
std::string Base64Encode(std::string_view text);
// Needs whole 4-character groups, padded with "=".
std::optional<Bytes> Base64Decode(std::string_view text);
// The same into storage the caller keeps (its capacity reused); false, `out` unspecified, when it fails.
bool Base64DecodeInto(std::string_view text, Bytes& out);

// Written without padding, as the game server's peer sends it.
std::string Base64UrlEncode(ByteView bytes);
std::string Base64UrlEncode(std::string_view text);
// Accepts the text with or without its "=" padding (but not half of it).
std::optional<Bytes> Base64UrlDecode(std::string_view text);

}  // namespace zeph::engine::crypto
