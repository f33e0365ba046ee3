#pragma once
// A serialised record of a number, three switches and a second number.

#include <cstdint>

namespace zeph {

struct FlagsRecord {
    std::int32_t value = 0;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    std::int32_t value2 = 0;
};

}  // namespace zeph
