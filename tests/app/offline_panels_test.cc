// With the sites out of reach, every panel teaches from the program's own
// data: the entry, the stroke order drawn one stroke after another, and a
// Chinese message where the data has nothing; never the engine's error page.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/qt_toolkit.h"
#include "app/window_definition.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/program_window.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

using enum Control;

QString Evaluate(QWebEngineView* engine, const QString& script) {
  return engine == nullptr ? QString() : test::Evaluate(*engine, script);
}

QString PageState(QWebEngineView* engine) {
  return Evaluate(engine, "document.body ? document.body.dataset.state || '' : ''");
}

QString PageText(QWebEngineView* engine) {
  return Evaluate(engine, "document.body ? document.body.innerText : ''");
}

// Ink of the strokes on screen: their black and red both have little green,
// the grid, the outline and the paper much.
int InkOnScreen(const QRect& globalArea) {
  const QImage shot = QGuiApplication::primaryScreen()
                          ->grabWindow(0, globalArea.x(), globalArea.y(),
                                       globalArea.width(), globalArea.height())
                          .toImage();
  int ink = 0;
  for (int y = 0; y < shot.height(); ++y) {
    for (int x = 0; x < shot.width(); ++x) {
      if (qGreen(shot.pixel(x, y)) < 110) ++ink;
    }
  }
  return ink;
}

enum class Panel { kDictionary, kAnimation, kPicture };

struct PanelCase {
  const char* name;
  Panel panel;
  const char16_t* character;
  QString wantState;
  std::vector<QString> wantTexts;
};

void PrintTo(const PanelCase& row, std::ostream* out) { *out << row.name; }

// The program's window, with its panels opened by their handlers.
class WindowTest : public ProgramWindowTest {
 protected:
  HtmlView* Open(Panel panel, const QString& character) {
    Field()->setText(character);
    switch (panel) {
      case Panel::kDictionary: OnDictionaryClicked(); return View(超文本浏览框3);
      case Panel::kAnimation: OnAnimationClicked(); return View(超文本浏览框1);
      case Panel::kPicture: OnPictureClicked(); return View(超文本浏览框2);
    }
    return nullptr;
  }


  // Waits for the page to settle on anything but loading.
  static QString SettledState(HtmlView* view) {
    QString state;
    WaitFor(
        [&] {
          state = PageState(view->Engine());
          return !state.isEmpty() && state != "loading" && state != "fallback";
        },
        40s);
    return state;
  }
};

class OfflinePanelTest : public WindowTest,
                         public testing::WithParamInterface<PanelCase> {};

TEST_P(OfflinePanelTest, ShowsTheCharacterFromTheProgramsData) {
  const PanelCase& row = GetParam();
  HtmlView* view = Open(row.panel, QString::fromUtf16(row.character));
  ASSERT_NE(view, nullptr);
  const AnsiText addressWritten = view->Address();

  EXPECT_EQ(SettledState(view), row.wantState);
  const QString text = PageText(view->Engine());
  for (const QString& want : row.wantTexts) {
    EXPECT_TRUE(text.contains(want)) << "missing " << want.toStdString()
                                     << " in: " << text.toStdString();
  }
  EXPECT_EQ(view->Engine()->page()->url().scheme(), "modian");
  // The view still reports the address the handler wrote.
  EXPECT_EQ(view->Address(), addressWritten);
}

const QString kUnknown = "查不到这个字";
const QString kNoStrokes = "暂时没有这个字的笔顺";
const QString kNoAnimation = "这个字的笔顺动画没能打开";

INSTANTIATE_TEST_SUITE_P(
    Offline, OfflinePanelTest,
    testing::Values(
        PanelCase{"DictionarySpring", Panel::kDictionary, u"春", "entry",
                  {"春", "chūn", "部首", "日", "9画", "再看一遍"}},
        PanelCase{"DictionaryDragon", Panel::kDictionary, u"龍", "entry",
                  {"lóng", "龍", "16画", "简体", "龙"}},
        PanelCase{"DictionaryNang", Panel::kDictionary, u"齉",
                  "entry-without-strokes", {"nàng", "鼻", "36画", kNoStrokes}},
        PanelCase{"DictionarySymbol", Panel::kDictionary, u"Ⅻ", "message", {kUnknown}},
        PanelCase{"AnimationSpring", Panel::kAnimation, u"春", "strokes", {"再看一遍"}},
        PanelCase{"AnimationDragon", Panel::kAnimation, u"龍", "strokes", {"再看一遍"}},
        PanelCase{"AnimationNang", Panel::kAnimation, u"齉", "failed", {kNoAnimation}},
        PanelCase{"AnimationSymbol", Panel::kAnimation, u"Ⅻ", "failed", {kNoAnimation}},
        PanelCase{"PictureSpring", Panel::kPicture, u"春", "strokes", {}},
        PanelCase{"PictureDragon", Panel::kPicture, u"龍", "strokes", {}},
        PanelCase{"PictureNang", Panel::kPicture, u"齉", "message", {kNoStrokes}},
        PanelCase{"PictureSymbol", Panel::kPicture, u"Ⅻ", "message", {kUnknown}}),
    [](const testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

using OfflineStrokesTest = OfflinePanelTest;

// The strokes come onto the screen one after another, each adding ink, and
// "再看一遍" starts again from the first.
TEST_P(OfflineStrokesTest, StrokesAppearOneAfterAnother) {
  HtmlView* view = Open(GetParam().panel, QStringLiteral("春"));
  const QString state = SettledState(view);
  ASSERT_EQ(state, GetParam().wantState);
  const QRect shown = view->ShownArea();
  const QRect global(view->mapToGlobal(shown.topLeft()), shown.size());

  // Strokes drawn -> ink seen then, over the first round only.
  std::map<int, int> inkAtStroke;
  WaitFor(
      [&] {
        const QStringList progress =
            Evaluate(view->Engine(),
                     "[document.body.dataset.strokesDrawn || 0,"
                     " document.body.dataset.loops || 0].join(' ')")
                .split(' ');
        const int drawn = progress.value(0).toInt();
        const bool firstRound = progress.value(1).toInt() == 0;
        const int ink = InkOnScreen(global);
        if (!firstRound) return true;
        if (drawn > 0 && inkAtStroke.count(drawn) == 0)
          inkAtStroke[drawn] = ink;
        return inkAtStroke.size() >= 6;
      },
      20s);
  ASSERT_GE(inkAtStroke.size(), 6u);
  int previous = 0;
  for (const auto& [drawn, ink] : inkAtStroke) {
    EXPECT_GT(ink, previous) << "after stroke " << drawn;
    previous = ink;
  }

  if (GetParam().panel == Panel::kAnimation) {
    Evaluate(view->Engine(), "document.querySelector('.replay').click()");
    EXPECT_TRUE(WaitFor(
        [&] {
          return Evaluate(view->Engine(), "document.body.dataset.strokesDrawn")
                     .toInt() <= 1;
        },
        5s));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Offline, OfflineStrokesTest,
    testing::Values(PanelCase{"Animation", Panel::kAnimation, u"春", "strokes", {}},
                    PanelCase{"Picture", Panel::kPicture, u"春", "strokes", {}},
                    PanelCase{"Dictionary", Panel::kDictionary, u"春", "entry", {}}),
    [](const testing::TestParamInfo<PanelCase>& info) { return info.param.name; });

// A second opening hands the live player page the next file: the same
// document, now for the new character, with nothing of the last one left.
// 昬 is in the stroke data but in no face of the page: the entry draws it
// from its strokes rather than as an empty box.
TEST_F(WindowTest, EntryDrawsACharacterNoFaceHasFromItsStrokes) {
  HtmlView* view = Open(Panel::kDictionary, QStringLiteral("昬"));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(SettledState(view), "entry");
  EXPECT_GT(Evaluate(view->Engine(), "document.querySelectorAll('.glyph svg path').length").toInt(), 0);
  EXPECT_EQ(Evaluate(view->Engine(), "document.querySelector('.glyph').textContent"), "");

  // A character the Kai face has is its own text.
  Open(Panel::kDictionary, QStringLiteral("春"));
  EXPECT_TRUE(WaitFor(
      [&] {
        return Evaluate(view->Engine(), "(e => e ? e.textContent : '')(document.querySelector('.glyph'))") ==
               "春";
      },
      20s));
  EXPECT_EQ(Evaluate(view->Engine(), "document.querySelectorAll('.glyph svg').length"), "0");
}

struct NamesAndWordsCase {
  const char* name;
  const char16_t* character;
  int wantStrokes;
  QString wantStrokeNames;            // empty: not checked, only counted
  std::vector<QString> wantReadings;  // shown over the words, when several
};

void PrintTo(const NamesAndWordsCase& row, std::ostream* out) { *out << row.name; }

class EntryNamesAndWordsTest : public WindowTest,
                               public testing::WithParamInterface<NamesAndWordsCase> {};

// The entry names the strokes and gives words made with the character, by
// reading where it has several, all inside the panel.
TEST_P(EntryNamesAndWordsTest, NamesTheStrokesAndGivesWordsInsideThePanel) {
  const NamesAndWordsCase& row = GetParam();
  HtmlView* view = Open(Panel::kDictionary, QString::fromUtf16(row.character));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(SettledState(view), "entry");
  QWebEngineView* engine = view->Engine();
  const QString strokeNames = Evaluate(engine, "document.getElementById('stroke-names').textContent");
  EXPECT_EQ(strokeNames.split(QStringLiteral("、")).size(), row.wantStrokes) << strokeNames.toStdString();
  if (!row.wantStrokeNames.isEmpty()) {
    EXPECT_EQ(strokeNames, row.wantStrokeNames);
  }
  const int words = Evaluate(engine, "document.querySelectorAll('#words [data-word]').length").toInt();
  EXPECT_GE(words, 1);
  EXPECT_LE(words, 6);
  EXPECT_EQ(Evaluate(engine, "[...document.querySelectorAll('#words [data-word]')]"
                             ".every(e => e.dataset.word === e.textContent"
                             " && e.textContent.includes(document.querySelector('.glyph').textContent))"),
            "true");
  const QString readings = Evaluate(
      engine, "[...document.querySelectorAll('#words .word-reading')].map(e => e.textContent).join(' ')");
  for (const QString& reading : row.wantReadings) {
    EXPECT_TRUE(readings.split(' ').contains(reading)) << readings.toStdString();
  }
  // Nothing of the facts is cut off, and the panel holds them.
  EXPECT_EQ(Evaluate(engine, "(c => c.scrollHeight <= c.clientHeight)(document.querySelector('.facts'))"),
            "true");
  const QRect shown = view->ShownArea();
  for (const QString selector : {"#stroke-names", "#words", "#stroke-name", ".practise"}) {
    const QRect place = ElementPlace(*engine, selector);
    EXPECT_FALSE(place.isEmpty()) << selector.toStdString();
    EXPECT_TRUE(shown.contains(place)) << selector.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Offline, EntryNamesAndWordsTest,
    testing::Values(
        NamesAndWordsCase{"Spring", u"春", 9, "横、横、横、撇、捺、竖、横折、横、横", {}},
        NamesAndWordsCase{"Long", u"长", 4, "撇、横、竖提、捺", {"cháng", "zhǎng"}},
        NamesAndWordsCase{"Still", u"还", 7, "横、撇、竖、点、点、横折折撇、捺", {"hái", "huán"}},
        // Twenty-two strokes and their names still fit.
        NamesAndWordsCase{"Bag", u"囊", 22, "", {}}),
    [](const testing::TestParamInfo<NamesAndWordsCase>& info) { return info.param.name; });

// The animation names each stroke as it draws it: "第7笔：横折".
TEST_F(WindowTest, AnimationNamesEachStrokeAsItIsDrawn) {
  HtmlView* view = Open(Panel::kAnimation, QStringLiteral("春"));
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(SettledState(view), "strokes");
  const QStringList names = QStringLiteral("横 横 横 撇 捺 竖 横折 横 横").split(' ');
  std::map<QString, int> seen;
  WaitFor(
      [&] {
        const QString caption =
            Evaluate(view->Engine(), "(e => e ? e.textContent : '')(document.getElementById('stroke-name'))");
        if (caption.startsWith(QStringLiteral("第"))) ++seen[caption];
        return seen.size() >= std::size_t(names.size());
      },
      20s);
  EXPECT_EQ(seen.size(), std::size_t(names.size()));
  for (const auto& [caption, times] : seen) {
    const int number = caption.mid(1, caption.indexOf(QStringLiteral("笔")) - 1).toInt();
    ASSERT_TRUE(number >= 1 && number <= names.size()) << caption.toStdString();
    EXPECT_EQ(caption, QStringLiteral("第%1笔：%2").arg(number).arg(names[number - 1]));
  }
  EXPECT_TRUE(view->ShownArea().contains(ElementPlace(*view->Engine(), "#stroke-name")));
}

TEST_F(WindowTest, ReopenedAnimationReusesThePlayerForTheNextCharacter) {
  HtmlView* view = Open(Panel::kAnimation, QStringLiteral("春"));
  ASSERT_EQ(SettledState(view), "strokes");
  Evaluate(view->Engine(), "window.sameDocument = 'yes'");
  OnAnimationPanelClosed();

  Open(Panel::kAnimation, QStringLiteral("齉"));
  EXPECT_EQ(SettledState(view), "failed");
  EXPECT_EQ(Evaluate(view->Engine(), "window.sameDocument"), "yes");
  EXPECT_EQ(Evaluate(view->Engine(), "document.querySelectorAll('.strokes').length"), "0");
  EXPECT_TRUE(view->Engine()->page()->url().query(QUrl::FullyEncoded).contains("c=%E9%BD%89"));

  Open(Panel::kAnimation, QStringLiteral("龍"));
  EXPECT_EQ(SettledState(view), "strokes");
  EXPECT_EQ(Evaluate(view->Engine(), "window.sameDocument"), "yes");
  EXPECT_EQ(Evaluate(view->Engine(), "document.getElementById('message').hidden"), "true");
  EXPECT_EQ(Evaluate(view->Engine(), "document.querySelectorAll('.strokes').length"), "1");
}

// A loopback site that answers every request as told: never, or with
// `reply` written out at once.
RawHttpServer SiteAnswering(std::string reply = {}) {
  return RawHttpServer([reply](const RawRequest&) {
    if (reply.empty())
      return Reply{.steps = {{.pauseMsBefore = 10 * 60 * 1000}}};
    return Reply{.steps = {{.bytes = reply}}};
  });
}

AnsiText DictionaryAddress(const RawHttpServer& site) {
  return AnsiText(site.Url("/ZdSearch.asp?Query=%B4%BA"));
}

QWebEngineProfile& InstalledPlayer(QWebEngineProfile& profile) {
  InstallPages(profile);
  return profile;
}

class DictionaryViewTest : public testing::Test {
 protected:
  DictionaryViewTest() : view_(InstalledPlayer(profile_), nullptr) {
    view_.SetOfflinePage(OfflinePage::kDictionary);
    view_.resize(840, 500);
    view_.show();
  }
  QString State() { return PageState(view_.Engine()); }

  QWebEngineProfile profile_;
  HtmlView view_;
};

TEST_F(DictionaryViewTest, SiteThatNeverAnswersGivesTheEntryAfterItsPatience) {
  RawHttpServer silent = SiteAnswering();
  view_.SetAddress(DictionaryAddress(silent), QStringLiteral("春"));
  // Still waiting well inside the patience: no entry yet, and no white view.
  WaitFor([] { return false; },
          std::chrono::milliseconds(HtmlView::kSitePatienceMs - 5'000));
  EXPECT_NE(view_.Engine()->page()->url().scheme(), "modian");
  const QLabel* hint = view_.findChild<QLabel*>();
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->isVisible());
  EXPECT_EQ(hint->text(), QStringLiteral("正在打开……"));

  EXPECT_TRUE(WaitFor([&] { return State() == "entry"; }, 15s));
  EXPECT_TRUE(PageText(view_.Engine()).contains("chūn"));
  EXPECT_FALSE(hint->isVisible());
}

TEST_F(DictionaryViewTest, ErrorPageTheSiteSendsIsShownAsSent) {
  RawHttpServer notFound = SiteAnswering(
      "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n"
      "Connection: close\r\n\r\n<html><body id=site>没有这一页</body></html>");
  view_.SetAddress(DictionaryAddress(notFound), QStringLiteral("春"));
  EXPECT_TRUE(WaitFor(
      [&] {
        return Evaluate(view_.Engine(),
                        "document.body ? document.body.id : ''") == "site";
      },
      10s));
  // Given time to change its mind, it keeps the site's page.
  WaitFor([] { return false; }, 1s);
  EXPECT_EQ(Evaluate(view_.Engine(), "document.body.id"), "site");
  EXPECT_EQ(view_.Engine()->page()->url().scheme(), "http");
}

}  // namespace
}  // namespace modian::test
