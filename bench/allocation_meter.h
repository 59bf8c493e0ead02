// Counts the bytes that operator new hands out and operator delete takes
// back, in every thread of the process, to find a run's peak of live memory.
// Linking allocation_meter.cc replaces the global operators; memory that C
// libraries take with malloc (libcurl's, iconv's) is not counted.
#pragma once

#include <cstddef>

namespace modian {

// The bytes allocated and not yet freed, as the allocator sizes its blocks.
std::size_t LiveBytes();

// The highest LiveBytes since the last ResetPeakBytes (or the start).
std::size_t PeakBytes();
void ResetPeakBytes();

}  // namespace modian
