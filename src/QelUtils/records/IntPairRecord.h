#pragma once
// A serialised pair of integers.

#include <cstdint>

namespace zeph {

struct IntPairRecord {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

}  // namespace zeph
