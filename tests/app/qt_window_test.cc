// The real window on Qt: geometry, stacking, visibility, focus, the edit
// field, dragging, keys, and what the views are given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTest>
#include <QWebEngineView>
#include <memory>

#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/qt_toolkit.h"
#include "app/qt/text_bridge.h"
#include "app/window_definition.h"
#include "text/gbk.h"

namespace modian::test {
namespace {

using enum Control;

// Each test gets its own QtToolkit, installed before the main window is loaded from
// MainWindowDefinition and uninstalled in TearDown. GetText, used below, then reports the same
// text the widgets show.
class QtWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallToolkit(&toolkit_);
    toolkit_.LoadWindow(MainWindowDefinition());
    // Every helper below dereferences the widgets it looks up, so a window that failed to load
    // stops the test here instead of crashing later.
    ASSERT_NE(Window(), nullptr);
  }
  void TearDown() override { InstallToolkit(nullptr); }

  QWidget* Window() const { return toolkit_.Widget(MainWindow); }
  QWidget* Widget(Control control) const { return toolkit_.Widget(control); }
  // dynamic_cast yields null for a control that is not an HtmlView, and callers dereference the
  // result directly. Pass only view controls.
  HtmlView* View(Control control) const {
    return dynamic_cast<HtmlView*>(toolkit_.Widget(control));
  }
  QLineEdit* Field() const { return qobject_cast<QLineEdit*>(Widget(编辑框1)); }
  // Presses and releases at the centre of the button's own rect, which is in widget coordinates,
  // so the window's position on screen does not matter.
  void Click(Control button) {
    QTest::mouseClick(Widget(button), Qt::LeftButton, {},
                      Widget(button)->rect().center());
  }

  QtToolkit toolkit_;
};

// The position is centred for a 697 by 242 window, not for the 145 by 210 size it is shown at. On
// a 1920 by 1080 screen at the origin that gives (1920 - 697) / 2 = 611 and (1080 - 242) / 2 =
// 419.
TEST_F(QtWindowTest, FramelessCompactAtCentredCreationCorner) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget* window = Window();
  EXPECT_EQ(window->pos(), QPoint(screen.x() + (screen.width() - 697) / 2,
                                  screen.y() + (screen.height() - 242) / 2));
  EXPECT_EQ(window->size(), QSize(145, 210));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("墨点"));
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  // Equal minimum and maximum sizes mean the user cannot resize the window; only the program
  // changes its size.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(QtWindowTest, ChildrenStackedAsDefinedWithTheirGeometry) {
  const WindowDefinition& definition = MainWindowDefinition();
  for (const ControlDefinition& row : definition.controls) {
    SCOPED_TRACE(ControlName(row.name));
    QWidget* widget = Widget(row.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), Widget(row.parent));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(widget->isEnabled());
    // 超文本浏览框1 is first shown away from its defined place, so its geometry is checked in
    // FirstShownWithViewOutsideAndFocusInField instead.
    if (row.name != 超文本浏览框1) {
      EXPECT_EQ(widget->geometry(),
                QRect(row.left, row.top, row.width, row.height));
    }
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      EXPECT_EQ(label->alignment(), row.align == Align::kCentre
                                        ? Qt::Alignment(Qt::AlignCenter)
                                        : Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
  // Qt keeps siblings bottom first.
  std::vector<QString> bottomFirst;
  for (QObject* child : Window()->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) {
      bottomFirst.push_back(widget->objectName());
    }
  }
  // The object names read bottom first, so a control placed later in this list is drawn over and
  // takes presses before the ones earlier in it.
  const std::vector<QString> want = {
      "按钮3",  "编辑框1",       "按钮1",         "按钮2",
      "外形框1", "超文本浏览框5", "外形框6",       "超文本浏览框4", "外形框5", "超文本浏览框1",
      "超文本浏览框2", "外形框2", "外形框3", "超文本浏览框3", "外形框4"};
  EXPECT_EQ(bottomFirst, want);
  std::vector<QString> titleBottomFirst;
  // The title strip 外形框1 stacks its own labels apart from the window's direct children.
  for (QObject* child : Widget(外形框1)->children()) {
    if (auto* widget = qobject_cast<QWidget*>(child)) {
      titleBottomFirst.push_back(widget->objectName());
    }
  }
  EXPECT_EQ(titleBottomFirst,
            (std::vector<QString>{"透明标签8", "透明标签6", "透明标签1", "透明标签2"}));
}

TEST_F(QtWindowTest, FirstShownWithViewOutsideAndFocusInField) {
  // This place differs from where 超文本浏览框1 sits once the picture panel has been opened and closed,
  // which is checked at the end of ButtonsOpenPanelsWithTheirAddresses.
  EXPECT_EQ(Widget(超文本浏览框1)->geometry(), QRect(184, 168, 137, 180));
  EXPECT_EQ(Window()->focusWidget(), Widget(编辑框1));
  EXPECT_EQ(Field()->text(), QStringLiteral("春"));
  EXPECT_EQ(Field()->cursorPosition(), 0);
  EXPECT_TRUE(Field()->font().bold());
  EXPECT_EQ(Field()->font().pixelSize(), 96);
  EXPECT_EQ(Field()->font().families().value(0), QStringLiteral("楷体"));
}

// The field holds a single character: typing before or after 春 leaves it unchanged, and only
// typing over a selection replaces it.
TEST_F(QtWindowTest, FieldRefusesSecondCharacterAndReplacesSelection) {
  QLineEdit* field = Field();
  field->setFocus();
  QTest::keyClicks(field, "x");
  EXPECT_EQ(field->text(), QStringLiteral("春"));
  field->setCursorPosition(1);
  QTest::keyClicks(field, "y");
  EXPECT_EQ(field->text(), QStringLiteral("春"));
  field->selectAll();
  QTest::keyClicks(field, "a");
  EXPECT_EQ(field->text(), QStringLiteral("a"));
  // GetText reports the field's new text to the rest of the program.
  EXPECT_EQ(GetText(编辑框1, Property::kText), "a");
}

TEST_F(QtWindowTest, ButtonsOpenPanelsWithTheirAddresses) {
  struct Case {
    Control button;
    QSize window;
    Control view;
    const char* address;
  };
  const Case cases[] = {
      {按钮3, {610, 420}, 超文本浏览框3,
       "https://127.0.0.1:9/ZdSearch.asp?Query=%B4%BA"
       "&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord"},
      {按钮2, {500, 520}, 超文本浏览框1,
       "https://127.0.0.1:9/Files/WordSwf/%E6%98%A5.swf"},
      {按钮1, {305, 335}, 超文本浏览框2, "http.gif"},
  };
  // The cases run in sequence with no close in between, so each button acts on the window the
  // previous case left.
  for (const Case& c : cases) {
    SCOPED_TRACE(ControlName(c.button));
    Click(c.button);
    EXPECT_EQ(Window()->size(), c.window);
    EXPECT_EQ(View(c.view)->Address(), c.address);
    EXPECT_EQ(GetText(c.view, Property::kAddress), c.address);
    EXPECT_TRUE(View(c.view)->isVisible());
  }
  // After 按钮1 the view is disabled and set far larger than the window, offset to -10, 15.
  EXPECT_FALSE(Widget(超文本浏览框2)->isEnabled());
  EXPECT_EQ(Widget(超文本浏览框2)->geometry(), QRect(-10, 15, 1200, 1200));
  EXPECT_EQ(qobject_cast<QLabel*>(Widget(透明标签3))->text(),
            QStringLiteral("【春】字的笔顺"));
  Click(超级按钮4);
  EXPECT_EQ(Window()->size(), QSize(145, 210));
  EXPECT_FALSE(Widget(超文本浏览框2)->isVisible());
  EXPECT_TRUE(Widget(超文本浏览框1)->isVisible());  // left by the picture panel
  // Closing moves 超文本浏览框1 from its first-shown place to -5, -5, and it stays visible.
  EXPECT_EQ(Widget(超文本浏览框1)->geometry(), QRect(-5, -5, 137, 180));
}

struct LabelPanel {
  const char* name;
  Control label, strip, view, close;
  const char* address;
};

// Runs every QtWindowTest check once for each LabelPanel below, on the same fresh window.
class LabelPanelTest : public QtWindowTest, public testing::WithParamInterface<LabelPanel> {};

TEST_P(LabelPanelTest, LabelOpensItsPanelOnTheProgramsOwnPage) {
  const LabelPanel& panel = GetParam();
  // The engine is made only when the view is first given an address, so it must still be null
  // before the press.
  EXPECT_EQ(View(panel.view)->Engine(), nullptr);
  // A press alone opens the panel; no release is needed.
  QTest::mousePress(Widget(panel.label), Qt::LeftButton, {}, QPoint(10, 15));
  EXPECT_EQ(Window()->size(), QSize(500, 520));
  EXPECT_EQ(Widget(panel.strip)->geometry(), QRect(0, 0, 1800, 30));
  // The strip takes the top 30 pixels, and the view fills the remaining 520 - 30 = 490 of the
  // window's height.
  EXPECT_EQ(Widget(panel.view)->geometry(), QRect(0, 30, 500, 490));
  EXPECT_EQ(View(panel.view)->ShownArea(), QRect(0, 0, 500, 490));
  ASSERT_NE(View(panel.view)->Engine(), nullptr);
  EXPECT_EQ(View(panel.view)->Engine()->url(), QUrl(QString::fromUtf8(panel.address)));
  for (Control other : {外形框4, 超文本浏览框3, 外形框3, 外形框2, 超文本浏览框2, 超文本浏览框1, 外形框5,
                        超文本浏览框4, 外形框6, 超文本浏览框5}) {
    // Every other panel's strip and view must be hidden, so that only one panel shows at a time.
    if (other == panel.strip || other == panel.view) continue;
    EXPECT_FALSE(Widget(other)->isVisible()) << ControlName(other);
  }
  // Nor does the press drag the window, once it has its panel's size.
  const QPoint opened = Window()->pos();
  // The move carries LeftButton among the held buttons, so it reads as a drag that began with the
  // press above.
  QMouseEvent move(QEvent::MouseMove, QPointF(40, 35),
                   QPointF(Widget(panel.label)->mapToGlobal(QPoint(40, 35))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(panel.label), &move);
  QTest::mouseRelease(Widget(panel.label), Qt::LeftButton, {}, QPoint(40, 35));
  EXPECT_EQ(Window()->pos(), opened);
  Click(panel.close);
  EXPECT_EQ(Window()->size(), QSize(145, 210));
  EXPECT_FALSE(Widget(panel.view)->isVisible());
  // Closing hands the focus back to the field, so the child can type again at once.
  EXPECT_EQ(Window()->focusWidget(), Widget(编辑框1));
}

// Each case's name field becomes its test name, Labels/LabelPanelTest.Finder or
// Labels/LabelPanelTest.Study.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelPanelTest,
    testing::Values(LabelPanel{"Finder", 透明标签6, 外形框5, 超文本浏览框4, 超级按钮9,
                               "modian://pages/finder.html"},
                    LabelPanel{"Study", 透明标签8, 外形框6, 超文本浏览框5, 超级按钮10,
                               "modian://pages/study.html"}),
    [](const auto& info) { return std::string(info.param.name); });

// As if typed over the selected field: the character in place of 春, the
// caret after it, and the panel closed with the focus in the field.
TEST_F(QtWindowTest, ChosenCharacterIsTypedIntoTheFieldAndClosesThePanel) {
  // 透明标签6 is the Finder label, which opens 超文本浏览框4 in its panel.
  QTest::mousePress(Widget(透明标签6), Qt::LeftButton, {}, QPoint(10, 15));
  // The callback is called directly, so the test stops if the view was never given one.
  ASSERT_TRUE(View(超文本浏览框4)->onCharacterChosen);
  View(超文本浏览框4)->onCharacterChosen(QStringLiteral("河"));
  EXPECT_EQ(Field()->text(), QStringLiteral("河"));
  EXPECT_EQ(Field()->cursorPosition(), 1);
  // The field holds Unicode text, while GetText gives the bytes that Gbk makes from it.
  EXPECT_EQ(GetText(编辑框1, Property::kText), Gbk("河"));
  EXPECT_EQ(Window()->size(), QSize(145, 210));
  EXPECT_FALSE(Widget(外形框5)->isVisible());
  EXPECT_EQ(Window()->focusWidget(), Widget(编辑框1));
  // The search address is built from the field's current text, so the chosen character replaces 春
  // in the query.
  Click(按钮3);
  EXPECT_EQ(View(超文本浏览框3)->Address(),
            "https://127.0.0.1:9/ZdSearch.asp?Query=%BA%D3"
            "&Submit=%D7%D6%B5%E4%B2%E9%D1%AF&Search=SWord");
}

TEST_F(QtWindowTest, EngineViewsAreMadeOnFirstAddressAndFillTheirView) {
  for (Control view : {超文本浏览框1, 超文本浏览框2, 超文本浏览框3}) {
    EXPECT_EQ(View(view)->Engine(), nullptr) << ControlName(view);
  }
  Click(按钮3);
  QWebEngineView* engine = View(超文本浏览框3)->Engine();
  ASSERT_NE(engine, nullptr);
  // The engine view covers its HtmlView from that view's own top-left corner.
  EXPECT_EQ(engine->geometry(), QRect(0, 0, 840, 500));
  EXPECT_TRUE(engine->isVisible());
  EXPECT_EQ(View(超文本浏览框1)->Engine(), nullptr);
  Click(超级按钮1);
  Click(按钮1);
  ASSERT_NE(View(超文本浏览框2)->Engine(), nullptr);
  // The engine takes the disabled state and the 1200 by 1200 size of its view, as set in
  // ButtonsOpenPanelsWithTheirAddresses.
  EXPECT_FALSE(View(超文本浏览框2)->Engine()->isEnabled());
  EXPECT_EQ(View(超文本浏览框2)->Engine()->size(), QSize(1200, 1200));
}

TEST_F(QtWindowTest, LateReportsOfProgramSizesDoNotRerunSizeRule) {
  Click(按钮2);
  // 按钮2 gives the view 510 by 530 itself, and that is not the size rule's result.
  ASSERT_EQ(Widget(超文本浏览框1)->size(), QSize(510, 530));
  for (QSize reported : {QSize(500, 210), QSize(500, 520)}) {
    // QResizeEvent takes the new size first and the old size second. Both sizes here are ones the
    // program set.
    QResizeEvent late(reported, QSize(145, 210));
    QCoreApplication::sendEvent(Window(), &late);
  }
  EXPECT_EQ(Widget(超文本浏览框1)->size(), QSize(510, 530));
  // A size the program did not make does run it.
  Window()->setFixedSize(400, 300);
  // The size rule takes 8 from the width and 30 from the height: 400 by 300 gives 392 by 270.
  EXPECT_EQ(Widget(超文本浏览框1)->size(), QSize(392, 270));
}

TEST_F(QtWindowTest, MinimiseAndRestoreRunSizeRule) {
  Click(按钮2);
  ASSERT_EQ(Widget(超文本浏览框1)->size(), QSize(510, 530));
  Window()->setWindowState(Qt::WindowMinimized);
  Window()->setWindowState(Qt::WindowNoState);
  // The same rule applied to the 500 by 520 window gives 492 by 490. That replaces the 510 by 530
  // the button had set.
  EXPECT_EQ(Widget(超文本浏览框1)->size(), QSize(492, 490));
}

// Once the window is closed, clicks reach no handler, so 按钮3 leaves the search view's address
// empty.
TEST_F(QtWindowTest, EscapeClosesTheWindowAndStopsEvents) {
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_FALSE(Window()->isVisible());
  Click(按钮3);
  EXPECT_EQ(View(超文本浏览框3)->Address(), "");
}

TEST_F(QtWindowTest, DragsByStripAndSurfaceButNotByLabelsButtonsOrViews) {
  struct Case {
    Control pressed;
    QPoint at;  // in the pressed control
    bool moves;
  };
  Click(按钮1);  // 超文本浏览框2 is now disabled, over the compact content
  Click(超级按钮4);
  // The title strip and the bare window surface drag. Labels, buttons, the field and the views
  // take the press without moving the window.
  const Case cases[] = {
      {外形框1, {60, 15}, true},      {MainWindow, {140, 100}, true},
      {透明标签1, {10, 15}, false},
      {按钮3, {20, 16}, false},      {编辑框1, {60, 50}, false},
      {超文本浏览框1, {60, 60}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ControlName(c.pressed));
    QWidget* widget = Widget(c.pressed);
    const QPoint before = Window()->pos();
    QTest::mousePress(widget, Qt::LeftButton, {}, c.at);
    QMouseEvent move(QEvent::MouseMove, QPointF(c.at + QPoint(30, 20)),
                     QPointF(widget->mapToGlobal(c.at + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, c.at + QPoint(30, 20));
    // The check is only whether the window moved, not how far.
    EXPECT_EQ(Window()->pos() != before, c.moves);
  }
}

// Only http and https with a host, and modian with the host pages, are kept. Relative, file,
// javascript, near-miss schemes and host-less addresses all become about:blank.
TEST(NavigableUrlTest, OnlyHttpHttpsAndTheProgramsOwnPagesAreNavigated) {
  struct Case {
    const char* address;
    const char* want;
  };
  const Case cases[] = {
      {"", "about:blank"},
      {"http.gif", "about:blank"},
      {"file:///etc/passwd", "about:blank"},
      {"javascript:alert(1)", "about:blank"},
      {"httpx://h/p.gif", "about:blank"},
      {"http://", "about:blank"},
      {"http://h.test/p.gif", "http://h.test/p.gif"},
      {"https://h.test:8080/a/%E6%98%A5.swf", "https://h.test:8080/a/%E6%98%A5.swf"},
      {"modian://pages/finder.html", "modian://pages/finder.html"},
      {"modian://elsewhere/finder.html", "about:blank"},
      {"modian:finder.html", "about:blank"},
  };
  for (const Case& c : cases) {
    // toEncoded keeps the percent escapes exactly as they were given.
    EXPECT_EQ(NavigableUrl(c.address).toEncoded().toStdString(), c.want)
        << c.address;
  }
}

TEST(RedirectPageTest, ScriptCarriesAddressWithoutBreakingOut) {
  const QString page =
      RedirectPage("http://h.test/?q=%61\"</script><b>&x=\\");
  EXPECT_TRUE(page.contains(
      "location.replace(\"http://h.test/?q=%61\\u0022\\u003c/script\\u003e"
      "\\u003cb\\u003e&x=\\u005c\")"))
      << page.toStdString();
}

}  // namespace
}  // namespace modian::test
