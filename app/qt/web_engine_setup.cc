#include "app/qt/web_engine_setup.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace modian {

namespace {

// The engine's start-up report, and Chromium's routine complaints (a GPU on
// its block list, no sound server, a site's certificate), tell neither the
// child nor whoever started the program anything to act on. Qt's warnings
// and Chromium's fatal errors still show; rules and flags of the user's own
// win over these.
void KeepEngineQuiet() {
  // Rules of QT_LOGGING_RULES and QT_LOGGING_CONF come after these.
  QLoggingCategory::setFilterRules(
      QStringLiteral("qt.webenginecontext.info=false"));
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!flags.contains("--log-level")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --log-level=3").trimmed());
  }
}

}  // namespace

void PrepareWebEngine(bool runningAsRoot) {
  if (runningAsRoot) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  KeepEngineQuiet();
  // The Flash emulator is WebAssembly of some 14 MB: compiled by the baseline
  // compiler, function by function as it runs, it starts in half the time
  // and keeps about 100 MB less.
  QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!flags.contains("--js-flags")) {
    flags += " --js-flags=--liftoff-only --enable-features=WebAssemblyLazyCompilation";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
  }
}

bool ComposeWindowsForWebViews() {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    return false;
  }
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // Else the engine makes an OpenGL context that nothing draws with, and on
  // X11 it loads the driver for it (llvmpipe alone keeps some 16 MB).
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
    qputenv("QT_XCB_GL_INTEGRATION", "none");
  }
  return true;
}

}  // namespace modian
