// The web ad's address for this device: the advertising id in place of every mark, escaped so that it
// cannot change what the address is, and only web addresses with a host let through.

#include "ads/WebAdAddress.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zeph {
namespace {

TEST(WebAdAddressTest, TheIdReplacesEveryMarkAndOnlyWebAddressesPass) {
    struct Case {
        const char* address;
        const char* id;
        std::optional<std::string> built;
    };
    const Case cases[] = {
        {"https://play.example/g?a=__GAID__&b=__GAID__", "38400000-8cf0-11bd-b23e-10b96e40000d",
         "https://play.example/"
         "g?a=38400000-8cf0-11bd-b23e-10b96e40000d&b=38400000-8cf0-11bd-b23e-10b96e40000d"},
        {"https://play.example/__GAID____GAID__", "DEFAULT", "https://play.example/DEFAULTDEFAULT"},
        {"HTTP://play.example/?id=__GAID__", "none", "HTTP://play.example/?id=none"},
        {"https://play.example/no-mark", "abc", "https://play.example/no-mark"},
        {"https://play.example/?id=__GAID_", "abc", "https://play.example/?id=__GAID_"},
        // An id that would end the query, add a field, start a fragment or break the line is escaped.
        {"https://play.example/?id=__GAID__", "a&b=c#d e\r\n",
         "https://play.example/?id=a%26b%3Dc%23d%20e%0D%0A"},
        {"https://__GAID__/", "evil.example/x", std::nullopt},  // no host of the id's choosing
        {"https://__GAID__/", "evil", "https://evil/"},
        {"https://play.example/?id=__GAID__", "~._-", "https://play.example/?id=~._-"},
        // Not web addresses, before or after the id is in place.
        {"javascript:alert(1)//__GAID__", "abc", std::nullopt},
        {"file:///sdcard/__GAID__", "abc", std::nullopt},
        {"market://details?id=__GAID__", "abc", std::nullopt},
        {"//play.example/__GAID__", "abc", std::nullopt},
        {"https:///__GAID__", "abc", std::nullopt},
        {"https:\\\\__GAID__", "abc", std::nullopt},
        {"https:/__GAID__", "abc", std::nullopt},
        {"https://__GAID__/", "", std::nullopt},
        {"https://play.example/a b/__GAID__", "abc", std::nullopt},
        {"https://play.example/\t__GAID__", "abc", std::nullopt},
        {"https://play.example/__GAID__\x7f", "abc", std::nullopt},
        {"__GAID__", "https://evil.example/", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(WebAdAddress::Build(c.address, c.id), c.built);
    }
}

}  // namespace
}  // namespace zeph
