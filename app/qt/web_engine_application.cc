#include "app/qt/web_engine_application.h"

#include <unistd.h>

#include "app/qt/pages/page_scheme.h"
#include "app/qt/web_engine_setup.h"

namespace modian {

WebEngineApplication::BeforeApplication::BeforeApplication() {
  PrepareWebEngine(geteuid() == 0);
  ComposeWindowsForWebViews();
  RegisterPageScheme();
}

WebEngineApplication::WebEngineApplication(int& argc, char** argv)
    : application_(argc, argv) {}

}  // namespace modian
