// The device record: how the plugin's JSON is read, its JSON form, and the signed info parameter.

#include "device_analytics/DeviceInfo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "device_analytics/WireJson.h"
#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/time/Clock.h"

namespace zeph {
namespace {

namespace log = engine::log;
using engine::Clock;

constexpr std::string_view kKey = CipherSettings::kDefaultKeyText;

class DeviceInfoTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Clock::UseSystem();
        log::SetDebugDetails(false);
    }
};

// The URL-safe text back to standard Base64, as the server reads it.
std::string FromUrlSafe(std::string text) {
    for (char& c : text) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (text.size() % 4 != 0) text.push_back('=');
    return text;
}

TEST_F(DeviceInfoTest, EmptyObjectGivesDefaultsAndTheKeysComeInDeclarationOrder) {
    const auto parsed = wire::FromJson<DeviceInfo>("{}");
    ASSERT_TRUE(parsed.record);
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(wire::ToJson(*parsed.record));
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "h",       "w",       "dpi",       "bundle", "vc",     "vn",      "language", "os",        "osv",
        "locale",  "contype", "androidId", "brand",  "vendor", "model",   "mac",      "adb",       "root",
        "vpn",     "mcc",     "tz",        "ifa",    "st",     "ts",      "referrer", "emulator",  "channel",
        "userSrc", "ue",      "tedid",     "vs",     "imei",   "imeimd5", "a11y",     "insteller", "op"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(json["bundle"], "");
    EXPECT_EQ(json["h"], 0);
    EXPECT_EQ(json["adb"], false);
}

TEST_F(DeviceInfoTest, PluginJsonSetsWhatItSendsAndKeepsDefaultsForTheRest) {
    log::Capture capture;
    const auto parsed = wire::FromJson<DeviceInfo>(
        R"({"h":2400,"w":"1080","dpi":2.625,"bundle":"com.zeph.game","emulator":true,"st":9007199254740993,)"
        R"("unknownKey":{"deep":[1,2]},"brand":"Pixel"})");
    ASSERT_TRUE(parsed.record);
    const DeviceInfo& info = *parsed.record;
    EXPECT_EQ(info.h, 2400);
    EXPECT_EQ(info.w, 0);  // a text where a number belongs keeps the default
    EXPECT_FLOAT_EQ(info.dpi, 2.625f);
    EXPECT_EQ(info.bundle, "com.zeph.game");
    EXPECT_TRUE(info.emulator);
    EXPECT_EQ(info.st, 9007199254740993);  // past a double's exact range: read as a 64-bit integer
    EXPECT_EQ(info.brand, "Pixel");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.HasPart("\"w\""));
}

TEST_F(DeviceInfoTest, JsonFormRoundTripsWithShortFloatsAndReplacedInvalidUtf8) {
    DeviceInfo info;
    info.dpi = 0.205088f;
    info.model = "Model \xff\xfe X";
    info.ts = 1700000000123;
    info.a11y = true;
    const std::string json = wire::ToJson(info);
    EXPECT_NE(json.find(R"("dpi":0.205088,)"), std::string::npos) << json;
    EXPECT_NE(json.find("\"model\":\"Model \xef\xbf\xbd\xef\xbf\xbd X\""), std::string::npos) << json;

    const auto back = wire::FromJson<DeviceInfo>(json);
    ASSERT_TRUE(back.record);
    EXPECT_EQ(wire::ToJson(*back.record), json);
    EXPECT_EQ(back.record->ts, 1700000000123);
    EXPECT_EQ(back.record->dpi, 0.205088f);
}

TEST_F(DeviceInfoTest, BuildInfoParamStampsTheRecordAndSignsIt) {
    Clock::SetFixed(1700000000123);
    DeviceInfo info;
    info.bundle = "com.zeph.game";
    info.vn = "2.1.0";
    info.androidId = "a1b2c3";
    info.brand = "Pixel";
    info.vendor = "other";
    info.referrer = "utm_source=x";
    info.emulator = true;
    const InfoParamContext context{42, "zeph01", "gaid-1", "saltsaltsaltsalt"};

    const std::string param = DeviceInfo::BuildInfoParam(info, kKey, context);

    EXPECT_EQ(info.ts, 1700000000123);
    EXPECT_EQ(info.st, 42);
    EXPECT_EQ(info.referrer, "");
    EXPECT_EQ(info.tedid, "zeph01@a1b2c3");
    EXPECT_EQ(info.ifa, "gaid-1");
    EXPECT_EQ(info.vendor, "Pixel");
    EXPECT_EQ(info.ue, 1);
    EXPECT_EQ(info.vs, engine::crypto::Md5Hex("com.zeph.game1.0.02.1.01700000000123saltsaltsaltsalt"));

    EXPECT_EQ(param.find_first_of("+/="), std::string::npos);
    const auto plain = DeviceInfo::DecryptAes(FromUrlSafe(param), kKey);
    ASSERT_TRUE(plain) << plain.Error();
    EXPECT_EQ(*plain, wire::ToJson(info));
}

TEST_F(DeviceInfoTest, EachMillisecondGivesANewStampSignatureAndParameter) {
    Clock::SetFixed(1700000000123);
    DeviceInfo info;
    info.bundle = "com.zeph.game";
    const InfoParamContext context{0, "zeph01", "none", "saltsaltsaltsalt"};
    const std::string first = DeviceInfo::BuildInfoParam(info, kKey, context);
    const std::string firstVs = info.vs;
    Clock::Advance(1);
    const std::string second = DeviceInfo::BuildInfoParam(info, kKey, context);
    EXPECT_EQ(info.ts, 1700000000124);
    EXPECT_NE(info.vs, firstVs);
    EXPECT_NE(second, first);
    EXPECT_EQ(info.ue, 0);
}

TEST_F(DeviceInfoTest, DeviceDetailsAreLoggedOnlyWithTheDebugSwitch) {
    DeviceInfo info;
    info.androidId = "android-id-7f3e";
    const InfoParamContext context{0, "zeph01", "gaid-secret-9", "saltsaltsaltsalt"};
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        log::SetDebugDetails(debug);
        log::Capture capture;
        DeviceInfo::BuildInfoParam(info, kKey, context);
        EXPECT_EQ(capture.HasPart("android-id-7f3e"), debug);
        EXPECT_EQ(capture.HasPart("gaid-secret-9"), debug);
        // Neither the salt nor the key text is ever written.
        EXPECT_FALSE(capture.HasPart("saltsaltsaltsalt"));
        EXPECT_FALSE(capture.HasPart(kKey));
        EXPECT_TRUE(capture.HasPart("加密url_safe_base64+"));
        EXPECT_TRUE(capture.Has("服务器时间戳deviceInfo.st0"));
    }
}

}  // namespace
}  // namespace zeph
