/*
 * Tests AES in ECB mode with PKCS#7 padding, first against published vectors, then by round trips
 * over key sizes and lengths. The text overloads must agree with the byte ones. Failures come back
 * as a result that tests false and carries a reason, so each test checks the result before reading
 * its value.
 */
#include "engine/crypto/Aes.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/crypto/TestBytes.h"

namespace zeph::engine::crypto {
namespace {

using test::FromHex;
using test::Pattern;

// NIST SP 800-38A, F.1.1 / F.1.3 / F.1.5: the four-block ECB example for each key size.
constexpr std::string_view kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

struct NistCase {
    const char* name;
    std::string_view key;
    std::string_view cipher;
};

const NistCase kNist[] = {
    {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c",
     "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
     "43b1cd7f598ece23881b00e3ed0306887b0c785e27e8ad3f8223207104725dd4"},
    {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
     "bd334f1d6e45f25ff712a214571fa5cc974104846d0ad3ad7734ecb3ecee4eef"
     "ef7afd2270e2e60adce0ba2face6444e9a4b41ba738d6c72fb16691603c18e0e"},
    {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f3eed1bdb5d2a03c064b5a7e3db181f8591ccb10d410ed26dc5ba74a31362870"
     "b6ed21b99ca6f4f9f153e7b1beafed1d23304b7a39f9f3ff067d8d8f9e24ecc7"},
};

TEST(Aes, PublishedEcbVectorsWithPaddingBlockAppended) {
    const Bytes plain = FromHex(kNistPlain);
    const Bytes fullPad(16, 0x10);
    for (const NistCase& c : kNist) {
        SCOPED_TRACE(c.name);
        const Bytes key = FromHex(c.key);
        const Bytes expected = FromHex(c.cipher);

        auto cipher = AesEcbEncrypt(plain, key);
        ASSERT_TRUE(cipher) << cipher.Error();
        // The 64 plain bytes fill four blocks exactly, so the padding adds a fifth: 64 + 16 = 80.
        ASSERT_EQ(cipher->size(), 80u);
        EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 64), expected);

        // Whole-block input gets a whole block of PKCS#7 padding; in ECB that block is the cipher of
        // sixteen 0x10 bytes on its own.
        auto padBlock = AesEcbEncrypt(fullPad, key);
        ASSERT_TRUE(padBlock);
        // The padding block is itself whole-block input and encrypts to 32 bytes; only its first
        // 16 correspond to the tail of the long cipher.
        EXPECT_EQ(Bytes(cipher->begin() + 64, cipher->end()),
                  Bytes(padBlock->begin(), padBlock->begin() + 16));

        auto back = AesEcbDecrypt(*cipher, key);
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(*back, plain);
    }
}

TEST(Aes, RoundTripsEveryLengthAcrossABlockBoundary) {
    for (std::size_t keyLength : {16u, 24u, 32u}) {
        const Bytes key = Pattern(keyLength, 3);
        for (std::size_t length = 0; length <= 33; ++length) {
            SCOPED_TRACE(testing::Message() << "key " << keyLength << " length " << length);
            const Bytes plain = Pattern(length);
            auto cipher = AesEcbEncrypt(plain, key);
            ASSERT_TRUE(cipher) << cipher.Error();
            // The integer division comes first, and at least one padding byte is added: length 0
            // and 15 give 16, 16 gives 32, and 33 gives 48.
            EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
            auto back = AesEcbDecrypt(*cipher, key);
            ASSERT_TRUE(back) << back.Error();
            EXPECT_EQ(*back, plain);
        }
    }
}

TEST(Aes, TextOverloadsUseTheTextBytes) {
    // The key looks like Base64 but is used as it stands. Decoding it would give 16 bytes and so
    // select AES-128 instead.
    const std::string key = "Tq7mWz3KxP9bNf2HsYd4EQ==";  // 24 bytes of text: AES-192
    auto fromText = AesEcbEncrypt(std::string_view("hello, zeph"), key);
    auto fromBytes = AesEcbEncrypt(AsBytes("hello, zeph"), AsBytes(key));
    ASSERT_TRUE(fromText);
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(*fromText, *fromBytes);
    auto back = AesEcbDecrypt(AsText(*fromText), key);
    ASSERT_TRUE(back);
    EXPECT_EQ(AsText(*back), "hello, zeph");
}

TEST(Aes, KeyOfAnotherLengthFailsWithReasonAndWarning) {
    for (std::size_t keyLength : {0u, 1u, 15u, 17u, 23u, 31u, 33u, 64u}) {
        SCOPED_TRACE(keyLength);
        // A fresh capture per key length restarts the count, so the two warnings expected below
        // belong to this pass: one for encrypting and one for decrypting.
        log::Capture capture;
        const Bytes key = Pattern(keyLength);
        auto encrypted = AesEcbEncrypt(Pattern(20), key);
        // 32 bytes are a whole number of blocks, which leaves the key length as the reason for the
        // failure, not the ciphertext length.
        auto decrypted = AesEcbDecrypt(Pattern(32), key);
        EXPECT_FALSE(encrypted);
        EXPECT_FALSE(decrypted);
        EXPECT_NE(encrypted.Error().find("16, 24 or 32"), std::string::npos) << encrypted.Error();
        EXPECT_NE(decrypted.Error().find("16, 24 or 32"), std::string::npos) << decrypted.Error();
        EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
        EXPECT_TRUE(encrypted->empty());  // reading a failed result is safe
    }
}

TEST(Aes, DamagedOrForeignCiphertextFails) {
    const Bytes key = Pattern(24, 1);
    auto good = AesEcbEncrypt(Pattern(40), key);
    ASSERT_TRUE(good);
    // 40 bytes pad up to three blocks, so cutting 16 bytes below still leaves a valid length of
    // 32.
    ASSERT_EQ(good->size(), 48u);

    Bytes lastByteFlipped = *good;
    // One changed bit scrambles the whole last block when decrypted, and with it the padding.
    lastByteFlipped.back() ^= 0x01;
    Bytes lastBlockCut(good->begin(), good->end() - 16);
    Bytes oneByteShort(good->begin(), good->end() - 1);
    Bytes oneByteLong = *good;
    oneByteLong.push_back(0);

    struct Case {
        const char* name;
        Bytes cipher;
        Bytes key;
    };
    // The uneven lengths fail as incomplete blocks; the damaged whole blocks and other keys show
    // up through the padding. With the last block cut, the plain text ends in byte 31 of the
    // pattern, 31 * 151 + 7 = 4688, which is 0x50 and too large for a padding count. Another seed
    // or length could end in valid padding by chance, so recheck these cases when changing either.
    // The last key is the first 16 bytes of the good one.
    const Case cases[] = {
        {"empty", {}, key},
        {"one byte short", oneByteShort, key},
        {"one byte long", oneByteLong, key},
        {"last byte flipped", lastByteFlipped, key},
        {"last block cut", lastBlockCut, key},
        {"another key", *good, Pattern(24, 2)},
        {"same bytes, AES-128 key", *good, Pattern(16, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = AesEcbDecrypt(c.cipher, c.key);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
    }
}

}  // namespace
}  // namespace zeph::engine::crypto
