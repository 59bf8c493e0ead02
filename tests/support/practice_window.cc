/*
 * Drives the practice panel of the program window. Open fills the edit field, calls the panel's
 * handler and waits for the page state. StartPractice presses the practise button and records
 * where the square lies. Write drags the pointer along a median mapped into that square and waits
 * for the page's counters to change. State reads the page's body data through PageData.
 */
#include "tests/support/practice_window.h"

#include <gtest/gtest.h>

#include <QWebEngineView>
#include <chrono>
#include <vector>

#include "app/handlers.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/screen_pointer.h"
#include "tests/support/wait_for.h"

namespace modian::test {

using namespace std::chrono_literals;

void PrintTo(const PracticeState& state, std::ostream* out) {
  *out << state.state.toStdString() << " strokes " << state.strokes << " mistakes "
       << state.mistakes;
}

QPoint Square::DataToView(const MedianPoint& point) const {
  const int side = inView.width();
  // Padding takes 6% of the side on each edge. A 400-pixel square gives padding 24 and scale
  // 352/1024, so data point (512, 512) lands 200 pixels from its top left.
  const int padding = qRound(side * 0.06);
  const double scale = (side - 2.0 * padding) / 1024;
  return inView.topLeft() + QPoint(qRound(padding + point.x * scale), qRound(padding + point.y * scale));
}

void PracticeWindowTest::Open(void (*open)(), Control view, const QString& character,
                              const QString& wantState) {
  Field()->setText(character);
  open();
  view_ = View(view);
  ASSERT_NE(view_, nullptr);
  // The last state seen is printed when the 40 s wait fails.
  ASSERT_TRUE(WaitFor([&] { return State().state == wantState; }, 40s)) << State().state.toStdString();
}

void PracticeWindowTest::OpenAnimation(const QString& character) {
  Open(OnAnimationClicked, Control::超文本浏览框1, character, "strokes");
}

QString PracticeWindowTest::Run(const QString& script) { return Evaluate(*view_->Engine(), script); }

PracticeState PracticeWindowTest::State() {
  // Before any panel is open, State gives the default state with both counts at -1.
  if (view_ == nullptr) return {};
  const auto count = [&](const QString& name) {
    bool isNumber = false;
    const int value = PageData(*view_, name).toInt(&isNumber);
    // Missing or non-numeric data counts as -1, a value no real count takes.
    return isNumber ? value : -1;
  };
  return {PageData(*view_, "state"), count("practiceStrokes"), count("practiceMistakes")};
}

QRect PracticeWindowTest::Place(const QString& selector) { return ElementPlace(*view_->Engine(), selector); }

QPoint PracticeWindowTest::OnScreen(QPoint inView) const { return view_->Engine()->mapToGlobal(inView); }

void PracticeWindowTest::Press(const QString& selector) {
  ASSERT_TRUE(ClickElement(*view_->Engine(), selector)) << selector.toStdString();
}

void PracticeWindowTest::StartPractice() {
  Press(".practise");
  FindSquare();
}

void PracticeWindowTest::FindSquare(const QString& wantState) {
  ASSERT_TRUE(WaitFor([&] { return State().state == wantState && !Place("#practice").isEmpty(); }, 10s))
      << State().state.toStdString();
  square_ = {Place("#practice")};
  ASSERT_FALSE(square_.inView.isEmpty());
}

void PracticeWindowTest::Write(const Median& median, bool backwards) {
  const PracticeState before = State();
  std::vector<QPoint> path;
  for (std::size_t k = 0; k < median.size(); ++k) {
    // With backwards set, the same points are walked from the last one, to write a stroke in the
    // wrong direction.
    const MedianPoint& point = median[backwards ? median.size() - 1 - k : k];
    path.push_back(OnScreen(square_.DataToView(point)));
  }
  // A tap is no stroke: a centre line of one point is drawn as a dot.
  if (path.size() == 1) path.push_back(path.front() + QPoint(1, 1));
  ASSERT_TRUE(DragThrough(path));
  ASSERT_TRUE(WaitFor(
      [&] {
        const PracticeState now = State();
        // A change in either counter counts as judged, so a stroke that is accepted or rejected
        // both end the wait.
        return now.strokes != before.strokes || now.mistakes != before.mistakes;
      },
      10s))
      << "the page never judged the stroke";
}

}  // namespace modian::test
