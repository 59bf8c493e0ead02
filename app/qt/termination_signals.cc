/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the event loop through a pipe: the handler
 * writes one byte to its write end, a QSocketNotifier on its read end runs OnWoken, and OnWoken
 * empties the pipe and runs the callback. Both pipe ends are file-scope variables shared by the
 * handler and the object.
 */
#include "app/qt/termination_signals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace modian {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe by which a signal handler wakes the event loop.
int wakeRead = -1;
int wakeWrite = -1;

// Saves and restores errno so that the write cannot disturb the code the signal interrupted.
void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already has a wake-up waiting.
  [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
  int ends[2];
  // If the pipe cannot be made, no handler is installed and notifier_ stays null, which the
  // destructor checks.
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeRead = ends[0];
  wakeWrite = ends[1];
  notifier_ = new QSocketNotifier(wakeRead, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this,
          &TerminationSignals::OnWoken);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (notifier_ == nullptr) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
  delete notifier_;
  close(wakeRead);
  close(wakeWrite);
  wakeRead = wakeWrite = -1;
}

void TerminationSignals::OnWoken() {
  // Empties the pipe, so several signals that arrive before the loop runs give one call.
  char bytes[64];
  while (read(wakeRead, bytes, sizeof bytes) > 0) {
  }
  if (onSignal_) onSignal_();
}

}  // namespace modian
