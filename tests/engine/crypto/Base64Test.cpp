/*
 * Checks the standard and the URL-safe Base64 codecs side by side, through published vectors,
 * digit-level cases, round trips and malformed text. The standard form requires exact padding,
 * while the URL-safe encoder leaves it out and its decoder takes it as optional. Bad input gives
 * an empty optional instead of partial bytes.
 */
#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include "tests/engine/crypto/TestBytes.h"

namespace zeph::engine::crypto {
namespace {

using test::Pattern;

struct Vector {
    std::string_view plain;
    std::string_view standard;
    std::string_view url;  // unpadded
};

// RFC 4648, section 10, with the URL-safe form beside each.
const Vector kRfc4648[] = {
    {"", "", ""},
    {"f", "Zg==", "Zg"},
    {"fo", "Zm8=", "Zm8"},
    {"foo", "Zm9v", "Zm9v"},
    {"foob", "Zm9vYg==", "Zm9vYg"},
    {"fooba", "Zm9vYmE=", "Zm9vYmE"},
    {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
};

TEST(Base64, PublishedVectorsBothAlphabets) {
    for (const Vector& v : kRfc4648) {
        SCOPED_TRACE(v.plain);
        EXPECT_EQ(Base64Encode(v.plain), v.standard);
        EXPECT_EQ(Base64UrlEncode(v.plain), v.url);

        auto standard = Base64Decode(v.standard);
        ASSERT_TRUE(standard);
        EXPECT_EQ(AsText(*standard), v.plain);

        // The peer may send URL-safe text with or without padding.
        auto unpadded = Base64UrlDecode(v.url);
        // None of these vectors contains a plus or a slash, so their standard form is also valid
        // URL-safe text with padding.
        auto padded = Base64UrlDecode(v.standard);
        ASSERT_TRUE(unpadded);
        ASSERT_TRUE(padded);
        EXPECT_EQ(AsText(*unpadded), v.plain);
        EXPECT_EQ(AsText(*padded), v.plain);
    }
}

TEST(Base64, UrlSafeAlphabetReplacesPlusAndSlash) {
    struct Case {
        Bytes bytes;
        std::string_view standard;
        std::string_view url;
    };
    // The bytes are picked for digits 62 and 63, where the alphabets differ: fb ef be is 111110
    // four times, and 111110 is 62.
    const Case cases[] = {
        {{0xfb, 0xef, 0xbe}, "++++", "----"},
        {{0xff, 0xff, 0xff}, "////", "____"},
        {{0xfb, 0xff}, "+/8=", "-_8"},
        {{0xff}, "/w==", "_w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        EXPECT_EQ(Base64Encode(c.bytes), c.standard);
        EXPECT_EQ(Base64UrlEncode(c.bytes), c.url);
        // Comparing the optional directly with the bytes also covers failure, since an empty
        // optional is unequal to any value.
        EXPECT_EQ(Base64Decode(c.standard), c.bytes);
        EXPECT_EQ(Base64UrlDecode(c.url), c.bytes);
    }
}

TEST(Base64, RoundTripsLengthsZeroToThirtyThree) {
    for (std::size_t length = 0; length <= 33; ++length) {
        SCOPED_TRACE(length);
        const Bytes bytes = Pattern(length, 5);
        const std::string standard = Base64Encode(bytes);
        const std::string url = Base64UrlEncode(bytes);
        // Each started group of three bytes takes four digits: length 0 gives 0, 1 to 3 give 4,
        // and 4 gives 8. Dividing before multiplying does the rounding.
        EXPECT_EQ(standard.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(url.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(Base64Decode(standard), bytes);
        EXPECT_EQ(Base64UrlDecode(url), bytes);
    }
}

TEST(Base64, StandardDecoderRejectsAnythingButCleanPaddedText) {
    // The entry with a NUL needs its explicit length of 4; built from the bare literal, the view
    // would stop after "Zm".
    const std::string_view bad[] = {
        "Zg",   // padding missing
        "Zg=",  // half the padding
        "Z",
        "Zm9vY",
        "Z===",  // too much padding
        "====",
        "=Zg=",
        "Zg==Zg==",  // padding inside
        "Zm9vYg=a",
        " Zm9v",
        "Zm9v ",
        "Zm9v\n",
        "Zm 9",
        "Zm9!",
        "-_8=",  // URL-safe digits
        std::string_view("Zm\0v", 4),
        "Zm\x80v",
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_FALSE(Base64Decode(text).has_value());
    }
}

TEST(Base64, UrlSafeDecoderRejectsBadText) {
    // Padding may be absent, but when present it must be complete and at the end. The digits of
    // the standard alphabet are refused.
    const std::string_view bad[] = {
        "Z",     "Zm9vY",  // a lone digit cannot hold a byte
        "Zg=",             // half the padding
        "Zm8==", "=Zg",   "Zg==Zg", "+/8=", "Zm/v", "Zm9v ", "Zm9!", std::string_view("Zm\0v", 4),
    };
    for (std::string_view text : bad) {
        SCOPED_TRACE(testing::Message() << '"' << text << '"');
        EXPECT_FALSE(Base64UrlDecode(text).has_value());
    }
}

}  // namespace
}  // namespace zeph::engine::crypto
