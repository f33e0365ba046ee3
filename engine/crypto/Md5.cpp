#include "engine/crypto/Md5.h"

#include <openssl/evp.h>

#include "engine/core/Log.h"

namespace zeph::engine::crypto {

std::string Md5Hex(ByteView bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // One-shot EVP_Digest takes a size_t length, so no chunking is needed here.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        log::Error("crypto: MD5 is not available");
        return {};
    }
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) fmt::format_to(std::back_inserter(hex), "{:02x}", digest[i]);
    return hex;
}

std::string Md5Hex(std::string_view text) {
    return Md5Hex(AsBytes(text));
}

}  // namespace zeph::engine::crypto
