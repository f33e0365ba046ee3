#pragma once
// DeviceInfo: the device and install facts the native device-information plugin sends once per run, kept
// by the session store for the run and never saved. The class also carries the cipher the game server
// speaks: AES-192-ECB text encryption to Base64, the MD5 digest, and the signed `info` query parameter
// that ends every server address (BuildInfoParam).
//
// ECB with one key text shared by every copy of the app, and an MD5 signature over public fields, hide
// and prove nothing against a reader of the app: they are kept only because the server speaks them.
// What protects the exchange is TLS, always verified by engine/net.

#include "QelUtils/records/RecordFields.h"
#include "engine/crypto/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace zeph {

// What BuildInfoParam stamps on the record besides the clock: values owned by the online session.
struct InfoParamContext {
    std::int64_t serverTime = 0;  // the last server time stamp (`st` of the latest reply)
    std::string appCode;          // the application's code at the game server
    std::string advertisingId;    // asked afresh by the caller for each request
    std::string salt;             // the signature salt agreed with the server
};

// The cipher settings shared with the game server. The defaults here equal those of the shipped
// settings file, so a build without the file still speaks to a server on the defaults.
struct CipherSettings {
    static constexpr std::string_view kKeyTextKey = "online.cipherKey";
    static constexpr std::string_view kSaltKey = "online.signatureSalt";
    static constexpr std::string_view kDefaultKeyText = "Tq7mWz3KxP9bNf2HsYd4EQ==";
    static constexpr std::string_view kDefaultSalt = "zH4pQ8vL2nW6rT0y";

    static std::string KeyText();
    static std::string SignatureSalt();
    // How a cipher text of the exchange is logged: every copy of the app holds the key, so the text is
    // as readable as the data it carries. Whole with the debug log switch on, else only its length.
    static std::string Logged(std::string_view cipherText);
};

struct DeviceInfo {
    int h = 0;
    int w = 0;
    float dpi = 0.0f;
    std::string bundle;
    int vc = 0;
    std::string vn;
    std::string language;
    std::string os;
    std::string osv;
    std::string locale;
    std::string contype;
    std::string androidId;
    std::string brand;
    std::string vendor;
    std::string model;
    std::string mac;
    bool adb = false;
    bool root = false;
    bool vpn = false;
    std::string mcc;
    std::string tz;
    std::string ifa;
    std::int64_t st = 0;
    std::int64_t ts = 0;
    std::string referrer;
    bool emulator = false;
    std::string channel;
    std::string userSrc;
    int ue = 0;
    std::string tedid;
    std::string vs;
    std::string imei;
    std::string imeimd5;
    bool a11y = false;
    std::string insteller;
    std::string op;

    // The client's protocol version: the text the query's `svn` carries (signed too), and the one every
    // request to the game server names.
    static constexpr std::string_view kProtocolVersion = "1.0.0";

    // Base64 of the AES encryption of the text's UTF-8 bytes; with `urlSafe`, the "=" padding is stripped
    // and "+" "/" become "-" "_". Empty for an empty text or key text, and (with an error line) when the
    // key text is not 16, 24 or 32 bytes. Logs "加密后+" and the standard form (see CipherSettings::Logged).
    static std::string EncryptAes(std::string_view text, std::string_view keyText, bool urlSafe);
    // The same encryption without the log line, failing (instead of answering "") when the key text does
    // not key AES. An empty text gives "".
    static engine::crypto::Result<std::string> TryEncryptAes(std::string_view text, std::string_view keyText,
                                                             bool urlSafe);
    // True when the key text is 16, 24 or 32 bytes long.
    static bool KeysAes(std::string_view keyText);
    // Decodes standard Base64 only (a URL-safe text is refused), then decrypts. Empty for an empty text or
    // key text. Fails on text that is not standard Base64 or whose padding does not check out (another
    // key, a damaged or cut text); nothing throws.
    static engine::crypto::Result<std::string> DecryptAes(std::string_view text, std::string_view keyText);
    // MD5 of the text's UTF-8 bytes as 32 lowercase hex digits.
    static std::string Md5Hex(std::string_view text);
    // Stamps the per-request fields on `info` (time, referrer, server time, tedid, advertising id, ue,
    // vendor, signature) and returns the URL-safe encryption of its JSON form. The signature `vs` is the
    // MD5 of bundle + "1.0.0" + vn + ts + salt.
    static std::string BuildInfoParam(DeviceInfo& info, std::string_view keyText,
                                      const InfoParamContext& context);

    static constexpr auto Fields() {
        return std::tuple{
            Field("h", &DeviceInfo::h),
            Field("w", &DeviceInfo::w),
            Field("dpi", &DeviceInfo::dpi),
            Field("bundle", &DeviceInfo::bundle),
            Field("vc", &DeviceInfo::vc),
            Field("vn", &DeviceInfo::vn),
            Field("language", &DeviceInfo::language),
            Field("os", &DeviceInfo::os),
            Field("osv", &DeviceInfo::osv),
            Field("locale", &DeviceInfo::locale),
            Field("contype", &DeviceInfo::contype),
            Field("androidId", &DeviceInfo::androidId),
            Field("brand", &DeviceInfo::brand),
            Field("vendor", &DeviceInfo::vendor),
            Field("model", &DeviceInfo::model),
            Field("mac", &DeviceInfo::mac),
            Field("adb", &DeviceInfo::adb),
            Field("root", &DeviceInfo::root),
            Field("vpn", &DeviceInfo::vpn),
            Field("mcc", &DeviceInfo::mcc),
            Field("tz", &DeviceInfo::tz),
            Field("ifa", &DeviceInfo::ifa),
            Field("st", &DeviceInfo::st),
            Field("ts", &DeviceInfo::ts),
            Field("referrer", &DeviceInfo::referrer),
            Field("emulator", &DeviceInfo::emulator),
            Field("channel", &DeviceInfo::channel),
            Field("userSrc", &DeviceInfo::userSrc),
            Field("ue", &DeviceInfo::ue),
            Field("tedid", &DeviceInfo::tedid),
            Field("vs", &DeviceInfo::vs),
            Field("imei", &DeviceInfo::imei),
            Field("imeimd5", &DeviceInfo::imeimd5),
            Field("a11y", &DeviceInfo::a11y),
            Field("insteller", &DeviceInfo::insteller),
            Field("op", &DeviceInfo::op),
        };
    }
};

}  // namespace zeph
