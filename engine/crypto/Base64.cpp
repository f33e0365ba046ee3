#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace zeph::engine::crypto {
namespace {

// EVP's block codec takes int lengths; work in whole groups well inside that range.
constexpr std::size_t kPlainChunk = std::size_t{3} << 28;
constexpr std::size_t kTextChunk = kPlainChunk / 3 * 4;

// Which bytes are digits of standard Base64. Every reply's text is checked byte by byte, so the check is
// one table read.
constexpr std::array<bool, 256> kStandardDigits = [] {
    std::array<bool, 256> digits{};
    for (char c = 'A'; c <= 'Z'; ++c) digits[static_cast<unsigned char>(c)] = true;
    for (char c = 'a'; c <= 'z'; ++c) digits[static_cast<unsigned char>(c)] = true;
    for (char c = '0'; c <= '9'; ++c) digits[static_cast<unsigned char>(c)] = true;
    digits['+'] = true;
    digits['/'] = true;
    return digits;
}();

bool IsStandardDigit(char c) {
    return kStandardDigits[static_cast<unsigned char>(c)];
}

std::string EncodeStandard(ByteView bytes) {
    std::string text;
    text.resize((bytes.size() + 2) / 3 * 4 + 1);  // EVP writes a closing NUL
    std::size_t written = 0;
    for (std::size_t at = 0; at < bytes.size(); at += kPlainChunk) {
        const std::size_t n = std::min(kPlainChunk, bytes.size() - at);
        written += static_cast<std::size_t>(EVP_EncodeBlock(
            reinterpret_cast<unsigned char*>(text.data() + written), bytes.data() + at, static_cast<int>(n)));
    }
    text.resize(written);
    return text;
}

// `text` is padded standard Base64 of whole groups; checks it strictly, then decodes into `bytes`.
bool DecodeStandardInto(std::string_view text, Bytes& bytes) {
    if (text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t digits = text.size() - padding;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(digits), IsStandardDigit)) {
        return false;
    }
    bytes.resize(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t at = 0; at < text.size(); at += kTextChunk) {
        const std::size_t n = std::min(kTextChunk, text.size() - at);
        const int step =
            EVP_DecodeBlock(bytes.data() + written, reinterpret_cast<const unsigned char*>(text.data() + at),
                            static_cast<int>(n));
        if (step < 0) return false;
        written += static_cast<std::size_t>(step);
    }
    // EVP counts the padded group as three bytes; the padding says how many of them are real.
    bytes.resize(written - padding);
    return true;
}

std::optional<Bytes> DecodeStandard(std::string_view text) {
    Bytes bytes;
    if (!DecodeStandardInto(text, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace

std::string Base64Encode(ByteView bytes) {
    return EncodeStandard(bytes);
}
std::string Base64Encode(std::string_view text) {
    return EncodeStandard(AsBytes(text));
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    return DecodeStandard(text);
}

bool Base64DecodeInto(std::string_view text, Bytes& out) {
    return DecodeStandardInto(text, out);
}

std::string Base64UrlEncode(ByteView bytes) {
    std::string text = EncodeStandard(bytes);
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}
std::string Base64UrlEncode(std::string_view text) {
    return Base64UrlEncode(AsBytes(text));
}

std::optional<Bytes> Base64UrlDecode(std::string_view text) {
    if (text.size() % 4 == 1) return std::nullopt;
    const bool padded = text.find('=') != std::string_view::npos;
    if (padded && text.size() % 4 != 0) return std::nullopt;
    std::string standard;
    standard.reserve(text.size() + 3);
    for (char c : text) {
        // The standard digits "+" and "/" have no place in URL-safe text.
        if (c == '+' || c == '/') return std::nullopt;
        standard.push_back(c == '-' ? '+' : c == '_' ? '/' : c);
    }
    while (standard.size() % 4 != 0) standard.push_back('=');
    return DecodeStandard(standard);
}

}  // namespace zeph::engine::crypto
