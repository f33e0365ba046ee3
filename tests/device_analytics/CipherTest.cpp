// The cipher the game server speaks: AES-192-ECB known answers through the engine primitive, the text
// encryption against values computed with `openssl enc -aes-192-ecb`, both Base64 forms, the decode
// errors and the digest.

#include "device_analytics/DeviceInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/crypto/Aes.h"

namespace zeph {
namespace {

namespace crypto = engine::crypto;
namespace log = engine::log;

// The expected ciphertexts below were computed with this text as the key and have to be computed
// again if it changes.
constexpr std::string_view kKey = CipherSettings::kDefaultKeyText;

// Reads two digits per byte. An odd digit at the end is dropped: "abc" gives the single byte 0xab.
crypto::Bytes FromHex(std::string_view hex) {
    crypto::Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// NIST SP 800-38A F.1.3 (ECB-AES192.Encrypt) and F.1.4 (ECB-AES192.Decrypt): one key, four blocks. The
// primitive pads with PKCS#7, so its ciphertext is the four blocks followed by the encrypted padding block
// (computed with `openssl enc -aes-192-ecb -nopad` on sixteen 0x10 bytes).
TEST(Cipher, Aes192KnownAnswersOfSp80038a) {
    const auto key = FromHex("8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b");
    const auto plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const auto blocks = FromHex(
        "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
        "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e");
    const auto paddingBlock = FromHex("daa0af074bd8083c8a32d4fc563c55cc");

    const auto encrypted = crypto::AesEcbEncrypt(plain, key);
    ASSERT_TRUE(encrypted);
    // The 64 bytes of plain text already fill four blocks, so PKCS#7 adds a whole block of 16 and
    // the result is 80 bytes.
    ASSERT_EQ(encrypted->size(), 80u);
    EXPECT_EQ(crypto::Bytes(encrypted->begin(), encrypted->begin() + 64), blocks);
    EXPECT_EQ(crypto::Bytes(encrypted->begin() + 64, encrypted->end()), paddingBlock);

    // Decryption needs the padding block too: it reads the padding from there and strips it,
    // leaving the 64 plain bytes.
    crypto::Bytes cipher = blocks;
    cipher.insert(cipher.end(), paddingBlock.begin(), paddingBlock.end());
    const auto decrypted = crypto::AesEcbDecrypt(cipher, key);
    ASSERT_TRUE(decrypted);
    EXPECT_EQ(*decrypted, plain);
}

// An empty `expected` also marks the cases where nothing is encrypted, for want of a text or a
// key; the tests below branch on it.
struct EncryptCase {
    const char* name;
    std::string_view text;
    std::string_view key;
    bool urlSafe;
    std::string_view expected;
};

// Expected values from: printf '%s' TEXT | openssl enc -aes-192-ecb -K <hex of the key text> -nosalt | base64
const EncryptCase kEncryptCases[] = {
    {"ShortTextStandard", "hello zeph", kKey, false, "tRNe6y4bn1/+/FbXCBjEnw=="},
    {"ShortTextUrlSafe", "hello zeph", kKey, true, "tRNe6y4bn1_-_FbXCBjEnw"},
    {"JsonStandard", R"({"code":"2000","msg":"ok?>>"})", kKey, false,
     "oLbcboD7onz+9Nybh64vKxHThkWdcn7Qhkd94CK98Jc="},
    {"JsonUrlSafe", R"({"code":"2000","msg":"ok?>>"})", kKey, true,
     "oLbcboD7onz-9Nybh64vKxHThkWdcn7Qhkd94CK98Jc"},
    {"EmptyText", "", kKey, false, ""},
    {"EmptyTextUrlSafe", "", kKey, true, ""},
    {"EmptyKey", "hello zeph", "", false, ""},
};

class EncryptAesTest : public ::testing::TestWithParam<EncryptCase> {};

TEST_P(EncryptAesTest, AgreesWithTheCommandLine) {
    const EncryptCase& c = GetParam();
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        log::SetDebugDetails(debug);
        log::Capture capture;
        EXPECT_EQ(DeviceInfo::EncryptAes(c.text, c.key, c.urlSafe), c.expected);
        // The log shows the standard form, whichever form is returned, and without the debug switch only
        // its length.
        const std::string standard = DeviceInfo::TryEncryptAes(c.text, c.key, false).Value();
        // With nothing encrypted, the line ends after its prefix, with the debug switch on or off.
        if (c.expected.empty()) {
            EXPECT_TRUE(capture.Has("加密后+"));
        } else if (debug) {
            EXPECT_TRUE(capture.Has("加密后+" + standard));
        } else {
            // "hello zeph" is 10 bytes, padded to 16, which makes 24 Base64 characters: the log
            // then says "(24 chars)".
            EXPECT_TRUE(capture.Has("加密后+(" + std::to_string(standard.size()) + " chars)"));
            EXPECT_FALSE(capture.HasPart(standard));
        }
    }
    // The switch is process-wide and would otherwise stay on for later tests.
    log::SetDebugDetails(false);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cipher, EncryptAesTest, ::testing::ValuesIn(kEncryptCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cipher, DecryptAesReadsTheStandardForm) {
    for (const EncryptCase& c : kEncryptCases) {
        // DecryptAes takes the standard alphabet with its padding, so the URL-safe cases belong to
        // the refusals below.
        if (c.urlSafe || c.expected.empty()) continue;
        SCOPED_TRACE(c.name);
        const auto plain = DeviceInfo::DecryptAes(c.expected, kKey);
        ASSERT_TRUE(plain) << plain.Error();
        EXPECT_EQ(*plain, c.text);
    }
    // An empty text or an empty key counts as success with an empty result, not as an error.
    EXPECT_EQ(*DeviceInfo::DecryptAes("", kKey), "");
    EXPECT_EQ(*DeviceInfo::DecryptAes("tRNe6y4bn1/+/FbXCBjEnw==", ""), "");
}

TEST(Cipher, DecryptAesRefusesWhatIsNotTheServersForm) {
    // Proper Base64 and whole blocks, so the mismatch shows only after decryption, when the
    // padding does not come out right.
    const std::string otherKey = DeviceInfo::EncryptAes("hello zeph", "AAAAAAAAAAAAAAAAAAAAAAAA", false);
    // The 24 characters of CutInsideABlock decode to 18 bytes, which is not a multiple of 16.
    // CutAtABlock carries more characters after the "==" that ends Base64 text.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"UrlSafeAlphabet", "tRNe6y4bn1_-_FbXCBjEnw=="},
        {"UrlSafeWithoutPadding", "tRNe6y4bn1_-_FbXCBjEnw"},
        {"MissingPadding", "tRNe6y4bn1/+/FbXCBjEnw"},
        {"AnotherKey", otherKey},
        {"CutInsideABlock", "oLbcboD7onz+9Nybh64vKxHT"},
        {"CutAtABlock", "tRNe6y4bn1/+/FbXCBjEnw==tRNe"},
        {"NotBase64", "%%% not base64 %%%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plain = DeviceInfo::DecryptAes(c.text, kKey);
        EXPECT_FALSE(plain);
        EXPECT_FALSE(plain.Error().empty());
    }
}

TEST(Cipher, WrongKeyLengthIsAnErrorLineWithoutTheKey) {
    log::Capture capture;
    // Sixteen bytes is a valid AES key length, so this call succeeds. The 22 bytes of the next key
    // fit no AES size and cause the one error counted below.
    EXPECT_FALSE(DeviceInfo::EncryptAes("hello zeph", "sixteen-byte-key", true).empty());
    // The failure returns the same empty text as an empty input would, so the log line is what
    // tells them apart.
    EXPECT_EQ(DeviceInfo::EncryptAes("hello zeph", "not-a-valid-key-length", true), "");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.text.find("not-a-valid-key-length"), std::string::npos);
}

TEST(Cipher, Md5HexIsLowercaseHexOfTheUtf8Bytes) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"\xe4\xb8\xad", "aed1dfbc31703955e64806b799b67645"},
    };
    for (const auto& [text, digest] : cases) {
        SCOPED_TRACE(std::string(text));
        log::Capture capture;
        EXPECT_EQ(DeviceInfo::Md5Hex(text), digest);
        EXPECT_TRUE(capture.Has("md5加密后" + std::string(digest)));
    }
}

}  // namespace
}  // namespace zeph
