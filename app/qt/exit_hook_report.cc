/*
 * Writes the marker line only when the variable is set and non-empty, flushing at once so a test
 * reading standard output sees it.
 */
#include "app/qt/exit_hook_report.h"

#include <cstdio>
#include <cstdlib>

namespace modian {

void ReportExitHookIfAsked() {
  const char* asked = std::getenv("MODIAN_REPORT_EXIT_HOOKS");
  if (asked == nullptr || *asked == '\0') return;
  std::printf("modian-exit-hook\n");
  std::fflush(stdout);
}

}  // namespace modian
