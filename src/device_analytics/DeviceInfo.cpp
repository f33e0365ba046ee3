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

namespace {

void MakeUrlSafe(std::string& base64) {
    while (!base64.empty() && base64.back() == '=') base64.pop_back();
    std::replace(base64.begin(), base64.end(), '+', '-');
    std::replace(base64.begin(), base64.end(), '/', '_');
}

}  // namespace

std::string CipherSettings::KeyText() {
    return engine::Settings::GetString(kKeyTextKey, kDefaultKeyText);
}

std::string CipherSettings::SignatureSalt() {
    return engine::Settings::GetString(kSaltKey, kDefaultSalt);
}

std::string CipherSettings::Logged(std::string_view cipherText) {
    if (log::DebugDetails()) return std::string(cipherText);
    return "(" + std::to_string(cipherText.size()) + " chars)";
}

crypto::Result<std::string> DeviceInfo::TryEncryptAes(std::string_view text, std::string_view keyText,
                                                      bool urlSafe) {
    using R = crypto::Result<std::string>;
    if (text.empty()) return R::Ok({});
    if (!KeysAes(keyText)) {
        // Never the key text itself: only its length says what is wrong with it.
        return R::Fail("the key text of " + std::to_string(keyText.size()) + " bytes does not key AES");
    }
    auto cipher = crypto::AesEcbEncrypt(text, keyText);
    if (!cipher) return R::Fail(cipher.Error());
    std::string encoded = crypto::Base64Encode(crypto::ByteView(*cipher));
    if (urlSafe) MakeUrlSafe(encoded);
    return R::Ok(std::move(encoded));
}

bool DeviceInfo::KeysAes(std::string_view keyText) {
    return keyText.size() == 16 || keyText.size() == 24 || keyText.size() == 32;
}

std::string DeviceInfo::EncryptAes(std::string_view text, std::string_view keyText, bool urlSafe) {
    if (text.empty() || keyText.empty()) {
        log::Info("加密后+");
        return {};
    }
    auto encoded = TryEncryptAes(text, keyText, false);
    if (!encoded) {
        log::Error("DeviceInfo.EncryptAes: {}", encoded.Error());
        return {};
    }
    // Anyone holding the app can decrypt this text: without the debug switch only its length is logged.
    log::Info("加密后+" + CipherSettings::Logged(*encoded));
    std::string result = std::move(encoded).Value();
    if (urlSafe) MakeUrlSafe(result);
    return result;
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
    log::Info("加密url_safe_base64+" + CipherSettings::Logged(param));
    return param;
}

}  // namespace zeph
