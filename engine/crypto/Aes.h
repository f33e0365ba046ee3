#pragma once
// AES in ECB mode with PKCS#7 padding, on OpenSSL's EVP interface. The key length picks the variant:
// 16, 24 or 32 bytes for AES-128, -192 or -256. ECB with a shared key is what the game server speaks;
// it hides nothing from a determined reader, so secrecy in transit rests on verified TLS.

#include "engine/crypto/Bytes.h"
#include "engine/crypto/Result.h"

#include <string>

namespace zeph::engine::crypto {

// A key of another length logs a warning and fails.
Result<Bytes> AesEcbEncrypt(ByteView plain, ByteView key);
Result<Bytes> AesEcbEncrypt(std::string_view plain, std::string_view key);

// Fails on a bad key length, a ciphertext that is empty or not whole blocks, and bad padding (the
// usual sign of a wrong key or damaged ciphertext).
Result<Bytes> AesEcbDecrypt(ByteView cipher, ByteView key);
Result<Bytes> AesEcbDecrypt(std::string_view cipher, std::string_view key);
// The same, the plain bytes given as text.
Result<std::string> AesEcbDecryptText(ByteView cipher, ByteView key);

}  // namespace zeph::engine::crypto
