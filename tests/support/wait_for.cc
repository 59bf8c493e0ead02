/*
 * Polls `done` every `pause` until the steady-clock deadline, running Qt events in between when
 * built with Qt support.
 */
#include "tests/support/wait_for.h"

#include <thread>

#ifdef MODIAN_TEST_SUPPORT_QT
#include <QCoreApplication>
#endif

namespace modian::test {

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit,
             std::chrono::milliseconds pause) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
#ifdef MODIAN_TEST_SUPPORT_QT
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
#endif
    std::this_thread::sleep_for(pause);
  }
  // The last check lets a condition made true during the final sleep count, and a zero `limit`
  // still asks once.
  return done();
}

}  // namespace modian::test
