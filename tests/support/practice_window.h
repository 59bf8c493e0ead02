// 写一写 in the program's window built in the test program, with the sites
// out of reach: a panel opened for a character, the practice started, and
// strokes written with the X pointer, dragged by xdotool along the stroke
// data's centre lines, each waited for until the page has judged it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

#include "app/characters/stroke_medians.h"
#include "app/control.h"
#include "app/qt/html_view.h"
#include "tests/support/program_window.h"

namespace modian::test {

struct PracticeState {
  QString state;
  int strokes = -1;
  int mistakes = -1;
};

void PrintTo(const PracticeState& state, std::ostream* out);

// The practice square as the page laid it out: where it is in the view and
// how the stroke data's square maps into it, as hanzi-writer places a
// character of that size.
struct Square {
  QRect inView;

  QPoint DataToView(const MedianPoint& point) const;
};

class PracticeWindowTest : public ProgramWindowTest {
 protected:
  // Opens the panel of `view` (its opening handler `open`) for `character`,
  // whose site cannot be had, and waits for the page to show `wantState`.
  void Open(void (*open)(), Control view, const QString& character, const QString& wantState);
  // The animation panel's strokes, drawn from the program's data.
  void OpenAnimation(const QString& character);

  QString Run(const QString& script);
  PracticeState State();
  QRect Place(const QString& selector);
  QPoint OnScreen(QPoint inView) const;
  // Clicks the element `selector` with the pointer.
  void Press(const QString& selector);
  // Presses "写一写" and waits for the square, or finds the square of a
  // practice already shown (in the state `wantState`).
  void StartPractice();
  void FindSquare(const QString& wantState = QStringLiteral("practice"));

  // Writes `median` (its points in order, or from its end when `backwards`)
  // and waits until the page has counted it, accepted or missed.
  void Write(const Median& median, bool backwards = false);

  HtmlView* view_ = nullptr;
  Square square_;
};

}  // namespace modian::test
