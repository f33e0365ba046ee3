/*
 * Runs whole buffers through AES in one call, with a single template serving both directions. The
 * public functions turn text into byte views and choose the direction and the output type. Run
 * then checks the sizes, sets up a context, feeds the input in pieces, lets the final step add or
 * strip the padding, and trims the output to what was written.
 */
#include "engine/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Log.h"

namespace zeph::engine::crypto {
namespace {

constexpr std::size_t kBlock = 16;
// EVP takes int lengths; longer inputs go through in pieces that stay well inside that range.
constexpr std::size_t kChunk = std::size_t{1} << 30;

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_ecb();
        case 24:
            return EVP_aes_192_ecb();
        case 32:
            return EVP_aes_256_ecb();
        default:
            return nullptr;
    }
}

// Reports the oldest queued OpenSSL error and empties the rest of the queue, so a later failure is
// not described by a stale entry. With an empty queue the text is `what` alone.
std::string OpenSslError(std::string_view what) {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return std::string(what);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return fmt::format("{} ({})", what, text);
}

// Out is Bytes or std::string: the plain text of a reply is read as text, and a copy would cost.
template <class Out>
Result<Out> Run(ByteView input, ByteView key, bool encrypt) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr) {
        std::string error = fmt::format("AES key must be 16, 24 or 32 bytes, got {}", key.size());
        log::Warn("crypto: {}", error);
        return Result<Out>::Fail(std::move(error));
    }
    // Encryption takes any length, even zero: padding adds 1 to 16 bytes, so an empty input
    // becomes one 16-byte block.
    if (!encrypt && (input.empty() || input.size() % kBlock != 0)) {
        return Result<Out>::Fail(
            fmt::format("AES ciphertext must be a non-empty multiple of 16 bytes, got {}", input.size()));
    }
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) {
        return Result<Out>::Fail(OpenSslError("AES context could not be set up"));
    }
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);

    // One spare block holds the padding: 16 plain bytes become 32, and 20 also become 32 of the 36
    // reserved.
    Out out(input.size() + kBlock, 0);
    std::size_t written = 0;
    for (std::size_t at = 0; at < input.size(); at += kChunk) {
        const std::size_t n = std::min(kChunk, input.size() - at);
        int step = 0;
        if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &step,
                             input.data() + at, static_cast<int>(n)) != 1) {
            return Result<Out>::Fail(OpenSslError("AES update failed"));
        }
        // `step` may differ from `n`, because EVP holds back bytes between calls. The next write
        // therefore follows `written`, not `at`.
        written += static_cast<std::size_t>(step);
    }
    int last = 0;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + written, &last) != 1) {
        // The ciphertext length was checked above, so a failed final step when decrypting points
        // to the padding. The queue is emptied here because this branch bypasses OpenSslError.
        if (encrypt) return Result<Out>::Fail(OpenSslError("AES final block failed"));
        ERR_clear_error();
        return Result<Out>::Fail("AES padding is invalid (wrong key or damaged ciphertext)");
    }
    written += static_cast<std::size_t>(last);
    out.resize(written);
    return Result<Out>::Ok(std::move(out));
}

}  // namespace

Result<Bytes> AesEcbEncrypt(ByteView plain, ByteView key) {
    return Run<Bytes>(plain, key, true);
}
Result<Bytes> AesEcbEncrypt(std::string_view plain, std::string_view key) {
    return Run<Bytes>(AsBytes(plain), AsBytes(key), true);
}

Result<Bytes> AesEcbDecrypt(ByteView cipher, ByteView key) {
    return Run<Bytes>(cipher, key, false);
}
Result<Bytes> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
    return Run<Bytes>(AsBytes(cipher), AsBytes(key), false);
}
Result<std::string> AesEcbDecryptText(ByteView cipher, ByteView key) {
    return Run<std::string>(cipher, key, false);
}

}  // namespace zeph::engine::crypto
