// Filling {n} placeholders: only those below the argument count, everything else as written.

#include "i18n/TextPattern.h"

#include <gtest/gtest.h>

#include <vector>

namespace zeph {
namespace {

TEST(TextPattern, FillsOnlyPlaceholdersBelowTheArgumentCount) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}", {"5"}, "5"},
        {"{0}/{1}", {"3", "7"}, "3/7"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"{0} and {2}", {"a", "b"}, "a and {2}"},
        {"{", {"a"}, "{"},
        {"}{0}{", {"a"}, "}a{"},
        {"{0", {"a"}, "{0"},
        {"{{0}}", {"a"}, "{a}"},
        {"{}", {"a"}, "{}"},
        {"{x} {-1} {+0} { 0}", {"a"}, "{x} {-1} {+0} { 0}"},
        {"{0:F2}", {"a"}, "{0:F2}"},
        {"{99999999999999999999999}", {"a"}, "{99999999999999999999999}"},
        {"{1}", {"a", "{0}"}, "{0}"},  // arguments are not scanned again
        {"第{0}关", {"12"}, "第12关"},
        {"no placeholders", {"a"}, "no placeholders"},
        {"{0}", {}, "{0}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(TextPattern::Format(c.pattern, c.args), c.expected);
    }
}

}  // namespace
}  // namespace zeph
