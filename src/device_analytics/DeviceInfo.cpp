#include "device_analytics/DeviceInfo.h"

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/settings/Settings.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace zeph {

namespace crypto = engine::crypto;
namespace log = engine::log;

std::string CipherSettings::KeyText() {
    return engine::Settings::GetString(kKeyTextKey, kDefaultKeyText);
}

std::string CipherSettings::SignatureSalt() {
    return engine::Settings::GetString(kSaltKey, kDefaultSalt);
}

std::string DeviceInfo::EncryptAes(std::string_view text, std::string_view keyText, bool urlSafe) {
    if (text.empty() || keyText.empty()) {
        log::Info("加密后+");
        return {};
    }
    auto cipher = crypto::AesEcbEncrypt(text, keyText);
    if (!cipher) {
        // Never the key text itself: only its length says what is wrong with it.
        log::Error("DeviceInfo.EncryptAes: the key text of {} bytes does not key AES: {}", keyText.size(),
                   cipher.Error());
        return {};
    }
    std::string encoded = crypto::Base64Encode(crypto::ByteView(*cipher));
    log::Info("加密后+" + encoded);
    if (urlSafe) {
        while (!encoded.empty() && encoded.back() == '=') encoded.pop_back();
        std::replace(encoded.begin(), encoded.end(), '+', '-');
        std::replace(encoded.begin(), encoded.end(), '/', '_');
    }
    return encoded;
}

crypto::Result<std::string> DeviceInfo::DecryptAes(std::string_view text, std::string_view keyText) {
    using R = crypto::Result<std::string>;
    if (text.empty() || keyText.empty()) return R::Ok({});
    // Every reply passes through here: its ciphertext decodes into storage kept for the next one.
    thread_local crypto::Bytes cipher;
    if (!crypto::Base64DecodeInto(text, cipher)) return R::Fail("the text is not standard Base64");
    auto plain = crypto::AesEcbDecryptText(crypto::ByteView(cipher), crypto::AsBytes(keyText));
    if (!plain) return R::Fail("the text does not decrypt: " + plain.Error());
    return plain;
}

std::string DeviceInfo::Md5Hex(std::string_view text) {
    std::string digest = crypto::Md5Hex(text);
    log::Info("md5加密后" + digest);
    return digest;
}

std::string DeviceInfo::BuildInfoParam(DeviceInfo& info, std::string_view keyText,
                                       const InfoParamContext& context) {
    // The engine clock is the Unix stamp of the local time now, and one that tests and replays can pin.
    info.ts = engine::Clock::UnixMilliseconds();
    info.referrer.clear();
    info.st = context.serverTime;
    info.tedid = context.appCode + "@" + info.androidId;
    log::Info("服务器时间戳deviceInfo.st{}", info.st);
    info.ifa = context.advertisingId;
    info.vs = Md5Hex(info.bundle + std::string(kProtocolVersion) + info.vn + std::to_string(info.ts) +
                     context.salt);
    info.vendor = info.brand;
    info.ue = info.emulator ? 1 : 0;
    const std::string json = wire::ToJson(info);
    // The record carries the device's ids and the advertising id: only with the debug switch on.
    if (log::DebugDetails()) log::Info("加密base64前+" + json);
    std::string param = EncryptAes(json, keyText, true);
    log::Info("加密url_safe_base64+" + param);
    return param;
}

}  // namespace zeph
