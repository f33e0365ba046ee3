/*
 * Compares MD5 digests, written as lower-case hex, with the published suite, through both the text
 * and the byte overload. A second test covers input holding zero bytes, which must be hashed by
 * length and not as a C string.
 */
#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

namespace zeph::engine::crypto {
namespace {

struct Md5Case {
    std::string_view text;
    std::string_view hex;
};

// RFC 1321, appendix A.5.
const Md5Case kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(Md5, PublishedSuiteAsLowerCaseHex) {
    for (const Md5Case& c : kRfc1321) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Md5Hex(c.text), c.hex);
        EXPECT_EQ(Md5Hex(AsBytes(c.text)), c.hex);
    }
}

TEST(Md5, HashesEveryByteIncludingNul) {
    const Bytes oneNul{0x00};
    EXPECT_EQ(Md5Hex(oneNul), "93b885adfe0da089cdf634904fd59f71");
    // The explicit length 3 keeps the bytes after the NUL. Hashing that stopped there would give
    // the digest of "a", which the next check rules out.
    EXPECT_EQ(Md5Hex(std::string_view("a\0b", 3)), Md5Hex(Bytes{'a', 0, 'b'}));
    EXPECT_NE(Md5Hex(std::string_view("a\0b", 3)), Md5Hex(std::string_view("a")));
}

}  // namespace
}  // namespace zeph::engine::crypto
