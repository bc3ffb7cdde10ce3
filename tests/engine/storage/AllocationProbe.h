#pragma once
// Records the largest single operator-new request of the test program, so that a
// test can show that a refused picture never had its pixel memory allocated.
#include <cstddef>

namespace engine::test {

void ResetLargestAllocation();
std::size_t LargestAllocation();

}  // namespace engine::test
