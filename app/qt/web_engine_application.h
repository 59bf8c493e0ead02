// The one start-up order around QApplication, for the program, its test
// programs and its benchmarks alike: the web engine's settings and the
// player's URL scheme before the application exists, the windows' way of
// composing web views after.
#pragma once

#include <QApplication>

namespace modian {

class WebEngineApplication {
 public:
  // `argc` must outlive the application, as QApplication's own does.
  WebEngineApplication(int& argc, char** argv);

  int exec() { return QApplication::exec(); }

 private:
  struct BeforeApplication {
    BeforeApplication();
  };

  BeforeApplication before_;
  QApplication application_;
};

}  // namespace modian
