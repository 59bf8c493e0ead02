// 查字 in the real window on the X display, with the sites out of reach: the
// child presses "查字", writes a character on the pad with the pointer
// (dragged by xdotool along the stroke data's centre lines) or finds it by
// its radical, and chooses it; the character is then in the field and
// "字典" shows its entry from the program's own data.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QWebEngineView>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "app/qt/html_view.h"
#include "app/qt/qt_toolkit.h"
#include "app/window_definition.h"
#include "tests/support/own_stroke_orders.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/program_window.h"
#include "tests/support/run_tool.h"
#include "tests/support/screen_pointer.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

using enum Control;

class FinderWindowTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    Field()->setText(QStringLiteral("一"));
  }

  QWidget* Window() const { return toolkit_.Widget(MainWindow); }
  QWebEngineView& Finder() const { return *View(超文本浏览框4)->Engine(); }

  // A click with the X pointer at (`x`, `y`) of the window.
  bool ClickWindow(int x, int y) const { return ClickAt(Window()->mapToGlobal(QPoint(x, y))); }

  // The 查字 page's state: the body's data attribute `name`.
  QString Data(const QString& name) const { return PageData(*View(超文本浏览框4), name); }

  bool WaitForData(const QString& name, const QString& want) const {
    return WaitFor([&] { return Data(name) == want; }, 20s);
  }

  // Presses "查字" and waits for its page.
  void OpenFinder() {
    ASSERT_TRUE(ClickWindow(97, 15));
    ASSERT_TRUE(WaitFor([&] { return View(超文本浏览框4)->Engine() != nullptr; }, 10s));
    ASSERT_TRUE(WaitForData("tab", "write")) << "the page never showed";
    EXPECT_EQ(Window()->size(), QSize(500, 520));
  }

  // Opens the tab 部首, then the characters of the radical numbered `number`.
  void OpenRadical(const QString& number) {
    ASSERT_TRUE(ClickElement(Finder(), ".tab[data-tab='radicals']"));
    ASSERT_TRUE(WaitForData("radicals", "ready"));
    ASSERT_TRUE(ClickElement(Finder(), QStringLiteral("[data-radical='%1']").arg(number)));
    ASSERT_TRUE(WaitForData("characters", "ready"));
    EXPECT_EQ(Data("radical"), number);
  }

  // Writes `strokes` on the pad, each along its points stretched from the
  // stroke data's square onto the pad, and waits until the page has taken
  // each.
  void WriteStrokes(const std::vector<Median>& strokes) {
    const QRect pad = ElementPlace(Finder(), "#pad");
    ASSERT_FALSE(pad.isEmpty());
    const int before = Data("strokes").toInt();
    for (std::size_t k = 0; k < strokes.size(); ++k) {
      std::vector<QPoint> path;
      for (const MedianPoint& point : strokes[k]) {
        path.push_back(Finder().mapToGlobal(
            pad.topLeft() + QPoint(point.x * pad.width() / 1024, point.y * pad.height() / 1024)));
      }
      if (path.size() == 1) path.push_back(path.front() + QPoint(1, 1));
      ASSERT_TRUE(DragThrough(path));
      ASSERT_TRUE(WaitForData("strokes", QString::number(before + int(k) + 1)))
          << "stroke " << k << " never reached the page";
    }
  }

  // Writes the first `strokes` strokes of `character` along their centre
  // lines.
  void Write(char32_t character, std::size_t strokes = SIZE_MAX) {
    std::vector<Median> medians = StrokeMedians(character);
    ASSERT_FALSE(medians.empty());
    if (medians.size() > strokes) medians.resize(strokes);
    WriteStrokes(medians);
  }

  // Waits for the candidates of all the strokes on the pad.
  QString Candidates() const {
    const QString strokes = Data("strokes");
    WaitForData("answered", strokes);
    return Data("candidates");
  }

  // Once `character` has been chosen: the compact window with the character
  // in the field, and "字典" showing its entry, with `reading`, from the
  // program's own data.
  void ExpectChosenAndLookedUp(const QString& character, const QString& reading) {
    ASSERT_TRUE(WaitFor([&] { return Window()->size() == QSize(145, 210); }, 10s));
    EXPECT_EQ(Field()->text(), character);
    EXPECT_EQ(Window()->focusWidget(), Field());
    EXPECT_FALSE(View(超文本浏览框4)->isVisible());

    ASSERT_TRUE(ClickWindow(118, 179));  // 字典
    ASSERT_TRUE(WaitFor([&] { return View(超文本浏览框3)->Engine() != nullptr; }, 10s));
    QWebEngineView& dictionary = *View(超文本浏览框3)->Engine();
    WaitFor([&] { return Evaluate(dictionary, "document.body.dataset.state || ''") == "entry"; },
            40s);
    const QString entry = Evaluate(dictionary, "document.body.innerText");
    EXPECT_TRUE(entry.contains(character)) << entry.toStdString();
    EXPECT_TRUE(entry.contains(reading)) << entry.toStdString();
  }

  // The dark pixels on the pad's canvas of written strokes.
  int InkOnPad() const {
    return Evaluate(Finder(),
                    "(() => { const c = document.querySelector('#pad canvas');"
                    " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                    " let ink = 0; for (let k = 0; k < d.length; k += 4) if (d[k + 1] < 100) ++ink;"
                    " return ink; })()")
        .toInt();
  }
};

TEST_F(FinderWindowTest, WrittenCharacterChosenThenLookedUpInTheDictionary) {
  OpenFinder();
  Write(U'春');
  const QString candidates = Candidates();
  ASSERT_FALSE(candidates.isEmpty());
  EXPECT_EQ(candidates.front(), QChar(u'春')) << candidates.toStdString();
  EXPECT_LE(candidates.size(), 10);
  EXPECT_EQ(Evaluate(Finder(), "document.querySelectorAll('#candidates button').length"),
            QString::number(candidates.size()));

  ASSERT_TRUE(ClickElement(Finder(), "#candidates button"));
  ExpectChosenAndLookedUp(QStringLiteral("春"), QStringLiteral("chūn"));
}

// A child looks up a character it does not know, so it writes the strokes in
// an order of its own: 必 with its 撇 first, then 心; 出 as two 山, its long
// middle stroke in two halves, each 山 middle first.
TEST_F(FinderWindowTest, CharacterWrittenInAChildsOwnOrderComesFirst) {
  const std::vector<Median> bi = StrokeMedians(U'必');
  ASSERT_EQ(bi.size(), 5u);
  const std::vector<Median> chu = ChuAsTwoShan();
  ASSERT_FALSE(chu.empty());
  struct Case {
    QChar character;
    std::vector<Median> strokes;
  };
  const Case cases[] = {
      {u'必', {bi[3], bi[0], bi[1], bi[2], bi[4]}},
      {u'出', chu},
  };
  OpenFinder();
  for (const auto& [character, strokes] : cases) {
    WriteStrokes(strokes);
    const QString candidates = Candidates();
    ASSERT_FALSE(candidates.isEmpty()) << QString(character).toStdString();
    EXPECT_EQ(candidates.front(), character) << candidates.toStdString();
    ASSERT_TRUE(ClickElement(Finder(), "#clear"));  // 重写
    ASSERT_TRUE(WaitForData("strokes", "0"));
  }
}

TEST_F(FinderWindowTest, CharacterFoundByItsRadicalAndRemainingStrokes) {
  OpenFinder();
  ASSERT_TRUE(ClickElement(Finder(), ".tab[data-tab='radicals']"));
  ASSERT_TRUE(WaitForData("radicals", "ready"));
  const QString water = Evaluate(Finder(), "document.querySelector('[data-radical=\"85\"]').innerText");
  EXPECT_TRUE(water.startsWith(QStringLiteral("氵"))) << water.toStdString();
  EXPECT_TRUE(water.contains(QStringLiteral("水"))) << water.toStdString();
  EXPECT_EQ(Evaluate(Finder(), "document.querySelector('[data-radical=\"85\"]')"
                               ".closest('section').dataset.group"),
            "3");

  OpenRadical("85");
  ASSERT_TRUE(ClickElement(Finder(), "[data-jump='5']"));
  ASSERT_TRUE(ClickElement(Finder(), "section[data-group='5'] [data-character='河']"));
  ExpectChosenAndLookedUp(QStringLiteral("河"), QStringLiteral("hé"));
}

// 昬 is in no face on the machine (the Kai face lacks it): its button draws
// it from its strokes, where 春's shows its text.
TEST_F(FinderWindowTest, CharacterNoFaceHasIsDrawnFromItsStrokes) {
  OpenFinder();
  OpenRadical("72");
  EXPECT_TRUE(WaitFor(
      [&] {
        return Evaluate(Finder(), "document.querySelectorAll("
                                  "'[data-character=\"昬\"].drawn svg path').length") != "0";
      },
      10s));
  EXPECT_EQ(Evaluate(Finder(), "document.querySelector('[data-character=\"昬\"]').textContent"),
            QStringLiteral("昬"));
  EXPECT_EQ(Evaluate(Finder(), "document.querySelectorAll('[data-character=\"春\"] svg').length"),
            "0");
}

TEST_F(FinderWindowTest, TakeBackOneStrokeAndWriteAgain) {
  OpenFinder();
  EXPECT_EQ(InkOnPad(), 0);
  Write(U'春', 3);
  const QString three = Candidates();
  const int inkOfThree = InkOnPad();
  EXPECT_GT(inkOfThree, 0);

  ASSERT_TRUE(ClickElement(Finder(), "#undo"));  // 退一笔
  ASSERT_TRUE(WaitForData("strokes", "2"));
  const QString two = Candidates();
  EXPECT_FALSE(two.isEmpty());
  EXPECT_NE(two, three);
  EXPECT_GT(InkOnPad(), 0);
  EXPECT_LT(InkOnPad(), inkOfThree);

  ASSERT_TRUE(ClickElement(Finder(), "#clear"));  // 重写
  ASSERT_TRUE(WaitForData("strokes", "0"));
  EXPECT_EQ(Data("candidates"), "");
  EXPECT_EQ(Evaluate(Finder(), "document.querySelectorAll('#candidates button').length"), "0");
  EXPECT_EQ(InkOnPad(), 0);

  // The pad takes writing again.
  Write(U'一');
  EXPECT_EQ(Candidates().front(), QChar(u'一'));
}

// Odd writing gets an answer, candidates or none: a dot, and a scribble up to
// the 64 strokes the program takes, after which the pad takes no more. A
// stroke of any length reaches the program thinned to 512 points.
TEST_F(FinderWindowTest, DotScribbleAndLongStrokeStayWithinWhatTheProgramTakes) {
  OpenFinder();
  const QRect pad = ElementPlace(Finder(), "#pad");
  ASSERT_FALSE(pad.isEmpty());
  ASSERT_TRUE(ClickAt(Finder().mapToGlobal(pad.center())));
  ASSERT_TRUE(WaitForData("strokes", "1"));
  EXPECT_TRUE(WaitForData("answered", "1"));

  for (int k = 1; k <= 64; ++k) {
    const QPoint from = pad.topLeft() + QPoint(20 + k * 37 % 280, 20 + k * 53 % 280);
    const QPoint to = pad.topLeft() + QPoint(20 + k * 71 % 280, 20 + k * 29 % 280);
    ASSERT_TRUE(DragThrough({Finder().mapToGlobal(from), Finder().mapToGlobal(to)}));
    if (k < 64) ASSERT_TRUE(WaitForData("strokes", QString::number(k + 1)));
  }
  WaitFor([] { return false; }, 1s);
  EXPECT_EQ(Data("strokes"), "64");
  EXPECT_TRUE(WaitForData("answered", "64"));

  EXPECT_EQ(Evaluate(Finder(),
                     "(() => { const stroke = Array.from({length: 10000}, (_, k) => ({x: k, y: 0}));"
                     " const kept = ModianInk.capped(stroke);"
                     " return [kept.length, kept[0].x, kept[511].x].join(' '); })()"),
            "512 0 9999");
}

TEST_F(FinderWindowTest, CloseButtonReturnsToTheCompactWindowUnchanged) {
  OpenFinder();
  Write(U'一');
  ASSERT_TRUE(ClickWindow(475, 15));  // 关闭
  ASSERT_TRUE(WaitFor([&] { return Window()->size() == QSize(145, 210); }, 10s));
  EXPECT_EQ(Field()->text(), QStringLiteral("一"));
  EXPECT_EQ(Window()->focusWidget(), Field());
  EXPECT_FALSE(View(超文本浏览框4)->isVisible());

  // Opened again, the page starts afresh.
  OpenFinder();
  EXPECT_TRUE(WaitForData("strokes", "0"));
}

// Esc closes the window, as everywhere, even while the child writes on the
// page and the page has the keyboard.
TEST_F(FinderWindowTest, EscapeClosesTheWindowWhileThePanelIsOpen) {
  OpenFinder();
  Write(U'一');
  ASSERT_TRUE(Finder().isAncestorOf(QApplication::focusWidget())) << "the page has no keyboard";
  const std::string window = std::to_string(Window()->winId());
  ASSERT_TRUE(RunTool({"xdotool", "windowfocus", "--sync", window, "key", "Escape"}).has_value());
  EXPECT_TRUE(WaitFor([&] { return Window() == nullptr || !Window()->isVisible(); }, 10s));
}

}  // namespace
}  // namespace modian::test
