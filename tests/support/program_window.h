// The program's window built inside a test program by the program's own
// toolkit, its handlers called as the window calls them, for the tests that
// open its panels and look into the pages of its views.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>

#include "app/control.h"
#include "app/qt/html_view.h"
#include "app/qt/qt_toolkit.h"

namespace modian::test {

class ProgramWindowTest : public testing::Test {
 protected:
  // Builds the window from its definition with the toolkit installed.
  void SetUp() override;
  void TearDown() override;

  // The view of `control`; nullptr for a control that is no view.
  HtmlView* View(Control control) const;
  // The edit field 编辑框1, whose text the lookups read.
  QLineEdit* Field() const;
  // The text of the body's data attribute `name` ("state", "practiceStrokes"…)
  // of the page in `view`; "" when it has none or no page yet.
  QString PageData(HtmlView& view, const QString& name) const;

  QtToolkit toolkit_;
};

}  // namespace modian::test
