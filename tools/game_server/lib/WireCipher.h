#pragma once
// WireCipher: the game server's side of the wire encoding. Request bodies and replies are AES-192-ECB
// (PKCS#7) of JSON text in standard Base64; the `info` query parameter is the same cipher in URL-safe
// Base64, carrying the device record signed by `vs`, an MD5 over public fields and a shared salt.
//
// ECB with one key in every copy of the app and an MD5 signature over public fields prove and hide
// nothing from someone who reads the app: they are kept because the client speaks them. Secrecy in
// transit rests on TLS, which the client always verifies.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace zeph::gameserver {

// What the `info` parameter of a request turned out to be.
enum class InfoCheck {
    Absent,        // an empty parameter: the client had no device record yet
    Valid,         // decrypted to a JSON object whose `vs` matches
    Undecodable,   // not URL-safe Base64, not our key, or not a JSON object
    BadSignature,  // a record whose `vs` is missing or does not match
};

struct DecodedInfo {
    InfoCheck check = InfoCheck::Absent;
    nlohmann::json record;  // the decrypted record when it parsed (also for BadSignature), else null
};

class WireCipher {
  public:
    // The protocol version the client signs; the same text as the query's `svn`.
    static constexpr std::string_view kProtocolVersion = "1.0.0";

    WireCipher(std::string keyText, std::string salt);

    // Standard Base64 of the encrypted text; empty text stays empty, as the client does it.
    [[nodiscard]] std::string Seal(std::string_view text) const;
    // The same with another key text, for replies that must not decrypt.
    [[nodiscard]] static std::string SealWith(std::string_view text, std::string_view keyText);
    // The encrypted bytes, before Base64.
    [[nodiscard]] std::string SealRaw(std::string_view text) const;
    // The decrypted text; nullopt when the text is not standard Base64 or does not decrypt.
    [[nodiscard]] std::optional<std::string> Open(std::string_view base64) const;

    [[nodiscard]] DecodedInfo OpenInfo(std::string_view urlSafeBase64) const;
    // MD5 hex of bundle + protocol version + vn + ts + salt, from the record's own fields.
    [[nodiscard]] std::string Signature(const nlohmann::json& record) const;

  private:
    std::string keyText_;
    std::string salt_;
};

}  // namespace zeph::gameserver
