// SIGTERM, SIGINT and SIGHUP (a log-out, Ctrl+C in a terminal) taken as the
// window system's close command, so that the program ends the way closing
// its window ends it.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace modian {

// While it lives, each of the three signals runs `onSignal` on the thread
// that made it, from its event loop; the signal handler itself only wakes
// that loop. Only one may live at a time. The web engine sets these signals
// back to their defaults when it starts, so make this after the engine's
// first profile.
class TerminationSignals : public QObject {
 public:
  explicit TerminationSignals(std::function<void()> onSignal);
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

 private:
  void OnWoken();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace modian
