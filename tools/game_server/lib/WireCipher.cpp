/*
 * Encrypts and decrypts the texts of the wire protocol with AES in ECB mode, and checks the
 * signature of the device record. Seal and Open are opposites under the cipher's own key, while
 * SealWith takes the key from its caller. OpenInfo decodes the URL form of Base64, parses the JSON
 * and compares its "vs" with what Signature computes.
 */
#include "tools/game_server/lib/WireCipher.h"

#include <utility>

#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"

namespace zeph::gameserver {
namespace crypto = zeph::engine::crypto;

namespace {

// `ts` is a number on the wire; a text there is signed as it stands, so a client that sends it quoted
// still gets a fair comparison.
std::string DecimalText(const nlohmann::json& value) {
    if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
    if (value.is_number_unsigned()) return std::to_string(value.get<std::uint64_t>());
    if (value.is_string()) return value.get<std::string>();
    // Any other type, such as a fraction or null, adds nothing to the signed text.
    return {};
}

std::string TextMember(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

WireCipher::WireCipher(std::string keyText, std::string salt)
    : keyText_(std::move(keyText)), salt_(std::move(salt)) {}

std::string WireCipher::Seal(std::string_view text) const {
    return SealWith(text, keyText_);
}

std::string WireCipher::SealWith(std::string_view text, std::string_view keyText) {
    // Empty text stays empty, as in Open; for other text an empty result means that encryption
    // failed.
    if (text.empty()) return {};
    auto sealed = crypto::AesEcbEncrypt(text, keyText);
    return sealed ? crypto::Base64Encode(crypto::ByteView(*sealed)) : std::string();
}

std::string WireCipher::SealRaw(std::string_view text) const {
    auto sealed = crypto::AesEcbEncrypt(text, keyText_);
    return sealed ? std::string(crypto::AsText(crypto::ByteView(*sealed))) : std::string();
}

std::optional<std::string> WireCipher::Open(std::string_view base64) const {
    // An empty input is a valid empty text; nullopt is kept for input that does not decode or
    // decrypt.
    if (base64.empty()) return std::string();
    const auto bytes = crypto::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    auto plain = crypto::AesEcbDecrypt(crypto::ByteView(*bytes), crypto::AsBytes(keyText_));
    if (!plain) return std::nullopt;
    return std::string(crypto::AsText(crypto::ByteView(*plain)));
}

DecodedInfo WireCipher::OpenInfo(std::string_view urlSafeBase64) const {
    DecodedInfo info;
    if (urlSafeBase64.empty()) return info;
    // Set ahead of the steps that can fail, so each early return below reports it.
    info.check = InfoCheck::Undecodable;
    const auto bytes = crypto::Base64UrlDecode(urlSafeBase64);
    if (!bytes) return info;
    const auto plain = crypto::AesEcbDecrypt(crypto::ByteView(*bytes), crypto::AsBytes(keyText_));
    if (!plain) return info;
    auto record = nlohmann::json::parse(crypto::AsText(crypto::ByteView(*plain)), nullptr, false);
    if (!record.is_object()) return info;
    const std::string sent = TextMember(record, "vs");
    // A missing or non-text "vs" counts as a bad signature. The record is kept either way, and
    // moved only after Signature has read it.
    info.check = !sent.empty() && sent == Signature(record) ? InfoCheck::Valid : InfoCheck::BadSignature;
    info.record = std::move(record);
    return info;
}

std::string WireCipher::Signature(const nlohmann::json& record) const {
    const auto ts = record.find("ts");
    // The parts are joined in this order with nothing between them: vn "1.2" and ts 1700 give
    // "1.21700" just before the salt.
    const std::string signedText = TextMember(record, "bundle") + std::string(kProtocolVersion) +
                                   TextMember(record, "vn") +
                                   (ts != record.end() ? DecimalText(*ts) : std::string()) + salt_;
    return crypto::Md5Hex(signedText);
}

}  // namespace zeph::gameserver
