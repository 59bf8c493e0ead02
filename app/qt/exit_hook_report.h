// For tests: a line on standard output each time an exit hook runs, when
// MODIAN_REPORT_EXIT_HOOKS is set to anything but the empty text:
//
//   modian-exit-hook
#pragma once

namespace modian {

void ReportExitHookIfAsked();

}  // namespace modian
