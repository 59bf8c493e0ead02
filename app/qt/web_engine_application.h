// The one start-up order around QApplication, for the program, its test
// programs and its benchmarks alike: the web engine's settings, the way the
// views are composed (and the notices it brings dropped) and the player's URL
// scheme, all before the application exists.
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
