// 写一写 in the real window on the X display, with the sites out of reach:
// the child writes with the pointer, dragged by xdotool along the stroke
// data's centre lines, and the page counts what the judge accepted.
#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QWebEngineView>
#include <string>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/practice_window.h"
#include "tests/support/program_window.h"
#include "tests/support/screen_pointer.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

using enum Control;

using PracticeTest = PracticeWindowTest;

TEST_F(PracticeTest, WritingEveryStrokeRightFinishesWithNoMistake) {
  OpenAnimation(QStringLiteral("春"));
  StartPractice();
  const std::vector<Median> medians = StrokeMedians(U'春');
  EXPECT_EQ(Run("document.querySelectorAll('#practice .outline-stroke').length").toInt(),
            int(medians.size()))
      << "描红 shows the outline";
  for (const Median& median : medians) Write(median);
  EXPECT_TRUE(WaitFor([&] { return State().state == "practice-done"; }, 5s));
  const PracticeState done = State();
  EXPECT_EQ(done.strokes, int(medians.size()));
  EXPECT_EQ(done.mistakes, 0);
  EXPECT_TRUE(Run("document.body.innerText").contains("写完了"));
  // What the child wrote beside the model, each whole, nothing over them.
  EXPECT_EQ(Run("document.querySelectorAll('#practice-written polyline').length").toInt(),
            int(medians.size()));
  EXPECT_EQ(Run("document.querySelectorAll('.compare figure:last-child path').length").toInt(),
            int(medians.size()));
  const QRect written = Place(".compare figure:first-child .strokes");
  const QRect model = Place(".compare figure:last-child .strokes");
  const QRect headline = Place(".practice-done .headline");
  ASSERT_FALSE(written.isEmpty() || model.isEmpty() || headline.isEmpty());
  EXPECT_FALSE(written.intersects(model));
  EXPECT_FALSE(headline.intersects(written) || headline.intersects(model));
  EXPECT_TRUE(view_->ShownArea().contains(written.united(model).united(headline)));

  // 不看字写: the same again without the outline.
  Press(".from-memory");
  ASSERT_TRUE(WaitFor([&] { return State().state == "practice"; }, 5s));
  EXPECT_EQ(State().strokes, 0);
  EXPECT_EQ(Run("document.querySelectorAll('#practice .outline-stroke').length"), "0");
}

// A child begins its strokes where the pen lands: 十's 横 a little left of
// the square, its 竖 a little above it, and a scribble on the panel beside
// the square. None is lost: the scribble is a miss, the strokes count, and
// 你写的 shows them whole, what lies outside the square too.
TEST_F(PracticeTest, StrokesBegunOffTheSquareCount) {
  OpenAnimation(QStringLiteral("十"));
  StartPractice();
  const std::vector<Median> medians = StrokeMedians(U'十');
  ASSERT_EQ(medians.size(), 2u);

  const QRect shown = view_->ShownArea();
  const QRect square = square_.inView;
  ASSERT_GT(shown.right() - square.right(), 30) << "no room beside the square";
  const int besideX = square.right() + (shown.right() - square.right()) / 2;
  ASSERT_TRUE(DragThrough({OnScreen({besideX, square.top() + 40}), OnScreen({besideX, square.top() + 90}),
                           OnScreen({besideX, square.top() + 140})}));
  ASSERT_TRUE(WaitFor([&] { return State().mistakes == 1; }, 10s)) << "the stroke beside was lost";
  EXPECT_EQ(State().strokes, 0);

  const auto writeFrom = [&](QPoint outside, const Median& median) {
    const PracticeState before = State();
    std::vector<QPoint> path{OnScreen(outside)};
    for (const MedianPoint& point : median) path.push_back(OnScreen(square_.DataToView(point)));
    ASSERT_TRUE(DragThrough(path));
    ASSERT_TRUE(WaitFor([&] { return State().strokes != before.strokes || State().mistakes != before.mistakes; },
                        10s))
        << "the stroke was lost";
  };
  const QPoint across = square_.DataToView(medians[0].front());
  writeFrom({square.left() - 10, across.y()}, medians[0]);
  const QPoint down = square_.DataToView(medians[1].front());
  writeFrom({down.x(), square.top() - 10}, medians[1]);
  ASSERT_TRUE(WaitFor([&] { return State().state == "practice-done"; }, 5s));
  EXPECT_EQ(State().strokes, 2);
  EXPECT_EQ(State().mistakes, 1);
  EXPECT_EQ(Run("document.querySelectorAll('#practice-written polyline').length"), "2");
  EXPECT_EQ(Run("Math.min(...[...document.querySelectorAll('#practice-written polyline')]"
                ".flatMap((line) => [...line.points]).map((point) => Math.min(point.x, point.y))) < 0"),
            "true")
      << "what lies outside the square is kept";
}

// A stroke the judge does not answer is said to the child: neither a miss
// nor ink; written again once the judge answers, it counts.
TEST_F(PracticeTest, AStrokeTheJudgeDoesNotAnswerIsSaid) {
  OpenAnimation(QStringLiteral("一"));
  StartPractice();
  const std::vector<Median> medians = StrokeMedians(U'一');
  Run("window.answeringRequest = XMLHttpRequest;"
      "window.XMLHttpRequest = class { open() {} send() { setTimeout(() => this.onerror(), 0); } }; 1");
  std::vector<QPoint> path;
  for (const MedianPoint& point : medians[0]) path.push_back(OnScreen(square_.DataToView(point)));
  ASSERT_TRUE(DragThrough(path));
  ASSERT_TRUE(WaitFor([&] { return Run("document.querySelector('.practice-note').hidden") == "false"; }, 10s));
  EXPECT_TRUE(Run("document.querySelector('.practice-note').textContent").contains("墨点没看清这一笔"));
  EXPECT_EQ(State().strokes, 0);
  EXPECT_EQ(State().mistakes, 0);
  EXPECT_EQ(Run("document.querySelectorAll('#practice .inked').length"), "0");

  Run("window.XMLHttpRequest = window.answeringRequest; 1");
  Write(medians[0]);
  EXPECT_EQ(State().strokes, 1);
  EXPECT_EQ(State().mistakes, 0);
}

// 六 begins with a short dot: written from its end it is not drawn, and the
// square shows where it starts instead.
TEST_F(PracticeTest, ShortStrokeBackwardsIsRefusedThenWrittenRight) {
  OpenAnimation(QStringLiteral("六"));
  StartPractice();
  const std::vector<Median> medians = StrokeMedians(U'六');
  Write(medians[0], /*backwards=*/true);
  EXPECT_EQ(State().strokes, 0);
  EXPECT_EQ(State().mistakes, 1);
  EXPECT_EQ(Run("document.querySelectorAll('#practice .inked').length"), "0");
  EXPECT_EQ(Run("document.querySelectorAll('#practice .hint-direction').length"), "1");
  Write(medians[0]);
  EXPECT_EQ(State().strokes, 1);
  EXPECT_EQ(State().mistakes, 1);
}

// Under the square, the name of the stroke to write next; after a miss,
// the same stroke named again.
TEST_F(PracticeTest, NamesTheStrokeToWriteNext) {
  OpenAnimation(QStringLiteral("十"));
  StartPractice();
  const QString next = "document.getElementById('practice-next').textContent";
  EXPECT_EQ(Run(next), "第1笔：横");
  const std::vector<Median> medians = StrokeMedians(U'十');
  Write(medians[0]);
  EXPECT_EQ(Run(next), "第2笔：竖");
  Write(medians[0]);
  EXPECT_EQ(State().mistakes, 1);
  EXPECT_EQ(Run(next), "再写第2笔：竖");
  EXPECT_TRUE(view_->ShownArea().contains(Place("#practice-next")));
}

// 十: the down stroke before the across one is refused, three times, and
// the third time the across stroke is drawn for the child.
TEST_F(PracticeTest, WrongOrderIsRefusedAndTheThirdMissIsHelped) {
  OpenAnimation(QStringLiteral("十"));
  StartPractice();
  const std::vector<Median> medians = StrokeMedians(U'十');
  ASSERT_EQ(medians.size(), 2u);
  Write(medians[1]);
  EXPECT_EQ(State().strokes, 0);
  EXPECT_EQ(State().mistakes, 1);
  Write(medians[1]);
  EXPECT_EQ(Run("document.querySelectorAll('#practice .hint-stroke').length"), "1")
      << "the second miss shows the stroke";
  Write(medians[1]);
  EXPECT_EQ(State().strokes, 1);
  EXPECT_EQ(State().mistakes, 3);
  EXPECT_EQ(Run("document.querySelectorAll('#practice .helped').length"), "1");
  Write(medians[1]);
  EXPECT_TRUE(WaitFor([&] { return State().state == "practice-done"; }, 5s));
  EXPECT_TRUE(Run("document.body.innerText").contains("墨点帮你写"));
}

TEST_F(PracticeTest, BackToTheStrokeOrderAndClosingThePanel) {
  OpenAnimation(QStringLiteral("春"));
  StartPractice();
  Press(".practice-row .back");
  EXPECT_TRUE(WaitFor([&] { return State().state == "strokes"; }, 5s));
  EXPECT_TRUE(Place("#practice").isEmpty());
  EXPECT_FALSE(Place(".strokes").isEmpty()) << "the drawn strokes are back";

  StartPractice();
  OnAnimationPanelClosed();
  EXPECT_TRUE(WaitFor([&] { return Place("#practice").isEmpty(); }, 5s))
      << "hiding the panel ends the practice";
  OnAnimationClicked();
  EXPECT_TRUE(WaitFor([&] { return State().state == "strokes"; }, 40s));
}

struct OfferCase {
  const char* name;
  void (*open)();
  Control view;
  const char16_t* character;
  const char* state;
  bool offered;
};

class PracticeOfferTest : public PracticeTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(PracticeOfferTest, OffersWritingWhereTheStrokesAreDrawn) {
  const OfferCase& row = GetParam();
  Open(row.open, row.view, QString::fromUtf16(row.character), row.state);
  EXPECT_EQ(Run("document.querySelectorAll('.practise').length"), row.offered ? "1" : "0");
  if (!row.offered) return;
  StartPractice();
  const QRect shown = view_->ShownArea();
  EXPECT_TRUE(shown.contains(square_.inView)) << "the square lies where the window shows it";
  EXPECT_TRUE(shown.contains(Place(".practice-row .back")));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PracticeOfferTest,
    testing::Values(
        OfferCase{"DictionaryEntry", OnDictionaryClicked, 超文本浏览框3, u"春", "entry", true},
        OfferCase{"AnimationStrokes", OnAnimationClicked, 超文本浏览框1, u"永", "strokes", true},
        // The picture's view takes no clicks.
        OfferCase{"Picture", OnPictureClicked, 超文本浏览框2, u"春", "strokes", false},
        // 齉 has no stroke data.
        OfferCase{"NoStrokeData", OnAnimationClicked, 超文本浏览框1, u"齉", "failed", false},
        OfferCase{"EntryWithoutStrokes", OnDictionaryClicked, 超文本浏览框3, u"齉", "entry-without-strokes",
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace modian::test
