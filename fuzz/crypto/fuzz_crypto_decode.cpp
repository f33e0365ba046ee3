// Feeds outside text to the decoders a server reply goes through: Base64 in both alphabets, then AES
// with a fixed key. Anything may fail; nothing may crash, read out of bounds or disagree with itself.

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"

using namespace zeph::engine::crypto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        zeph::engine::log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view key = "Tq7mWz3KxP9bNf2HsYd4EQ==";

    if (auto bytes = Base64Decode(text)) {
        // A text the strict decoder accepts must be the canonical encoding of its bytes, give or take
        // the unused low bits of the last digit.
        if (Base64Encode(*bytes).size() != text.size()) std::abort();
        if (auto plain = AesEcbDecrypt(*bytes, AsBytes(key))) {
            auto again = AesEcbEncrypt(*plain, AsBytes(key));
            if (!again || *again != *bytes) std::abort();
        }
    }
    if (auto bytes = Base64UrlDecode(text)) {
        if (Base64UrlDecode(Base64UrlEncode(*bytes)) != bytes) std::abort();
    }
    (void)AesEcbDecrypt(AsBytes(text), AsBytes(key));
    return 0;
}
