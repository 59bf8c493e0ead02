/*
 * For each test, builds the main window from its definition through an installed QtToolkit and
 * uninstalls it afterwards. It gives typed access to the window's views, its edit field and its
 * page data.
 */
#include "tests/support/program_window.h"

#include <QWebEngineView>

#include "app/toolkit.h"
#include "app/window_definition.h"
#include "tests/support/player_view.h"

namespace modian::test {

void ProgramWindowTest::SetUp() {
  InstallToolkit(&toolkit_);
  toolkit_.LoadWindow(MainWindowDefinition());
  ASSERT_NE(toolkit_.Widget(Control::MainWindow), nullptr);
}

void ProgramWindowTest::TearDown() { InstallToolkit(nullptr); }

HtmlView* ProgramWindowTest::View(Control control) const {
  return dynamic_cast<HtmlView*>(toolkit_.Widget(control));
}

QLineEdit* ProgramWindowTest::Field() const {
  return qobject_cast<QLineEdit*>(toolkit_.Widget(Control::编辑框1));
}

QString ProgramWindowTest::PageData(HtmlView& view, const QString& name) const {
  if (view.Engine() == nullptr) return {};
  // name is pasted into the script as the dataset key; a body without that attribute gives "".
  return Evaluate(*view.Engine(),
                  QStringLiteral("document.body ? document.body.dataset.%1 || '' : ''").arg(name));
}

}  // namespace modian::test
