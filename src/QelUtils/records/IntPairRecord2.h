#pragma once
// A serialised pair of integers of its own type, so that fields of the two pair kinds never mix.

#include <cstdint>

namespace zeph {

struct IntPairRecord2 {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

}  // namespace zeph
