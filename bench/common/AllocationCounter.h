#pragma once
// The benchmarks count allocations with the tests' counter: include this in exactly one file of a
// benchmark program.

#include "tests/support/AllocationCounter.h"

namespace zeph::bench {
using testsupport::gAllocations;
}  // namespace zeph::bench
