// Starts the web engine and Qt, then hands over to ProgramMain.
#include "app/handlers.h"
#include "app/toolkit.h"
#include "app/qt/qt_toolkit.h"
#include "app/qt/web_engine_application.h"

int main(int argc, char** argv) {
  modian::WebEngineApplication application(argc, argv);
  int exitCode = 0;
  {
    modian::QtToolkit toolkit;
    modian::InstallToolkit(&toolkit);
    exitCode = toolkit.Finish(modian::ProgramMain());
    modian::InstallToolkit(nullptr);
  }
  return exitCode;
}
