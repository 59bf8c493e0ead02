// The memory this process holds in RAM.
#pragma once

#include <cstddef>

namespace modian {

// The process's resident set in bytes, from /proc/self/statm; 0 when it
// cannot be read.
std::size_t ResidentBytes();

}  // namespace modian
