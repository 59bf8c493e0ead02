/*
 * Reads the resident page count, the second field of /proc/self/statm, and multiplies it by the
 * system's page size.
 */
#include "bench/resident_set.h"

#include <unistd.h>

#include <fstream>

namespace modian {

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t totalPages = 0;
  std::size_t residentPages = 0;
  statm >> totalPages >> residentPages;
  return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace modian
