/*
 * BeforeApplication is declared before application_, so member construction order runs its
 * settings before QApplication is constructed.
 */
#include "app/qt/web_engine_application.h"

#include <unistd.h>

#include "app/qt/pages/page_scheme.h"
#include "app/qt/start_up_notices.h"
#include "app/qt/web_engine_setup.h"

namespace modian {

WebEngineApplication::BeforeApplication::BeforeApplication() {
  PrepareWebEngine(geteuid() == 0);
  if (ComposeWindowsForWebViews()) DropSoftwareCompositionNotices();
  RegisterPageScheme();
}

WebEngineApplication::WebEngineApplication(int& argc, char** argv)
    : application_(argc, argv) {}

}  // namespace modian
