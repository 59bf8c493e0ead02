// Waiting in a test for something that another thread, another process or
// the event loop makes true.
#pragma once

#include <chrono>
#include <functional>

namespace modian::test {

// Asks `done` until it returns true or `limit` has passed, and once more at
// the end; true when it returned true. Between two questions the thread's
// Qt events run where the test program has Qt, then it sleeps for `pause`.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit,
             std::chrono::milliseconds pause = std::chrono::milliseconds(10));

}  // namespace modian::test
