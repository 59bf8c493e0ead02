// The program's own pages answer the program alone. A hostile page in the
// 字典 panel, from a loopback https site, tries every route of the program's
// scheme every way a page can: nothing of them reaches it, the program
// fetches nothing for it, and the window is as it was.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/handlers.h"
#include "app/qt/html_view.h"
#include "app/qt/pages/offline_pages.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/pages/swf_player.h"
#include "tests/support/loopback_site.h"
#include "tests/support/player_view.h"
#include "tests/support/program_window.h"
#include "tests/support/raw_http_server.h"
#include "tests/support/swf_writer.h"
#include "tests/support/temporary_data_home.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

using enum Control;

TEST(AnswersInitiatorTest, TheProgramAndItsOwnPagesAlone) {
  const struct {
    const char* initiator;
    bool answered;
  } cases[] = {
      {"", true},
      {"modian://pages", true},
      {"modian://pages/", true},
      {"null", false},
      {"https://127.0.0.1:8443", false},
      {"https://zd.hwxnet.com", false},
      {"http://pages", false},
      {"modian://other", false},
      {"modian://pages:8080", false},
      {"modian://someone@pages", false},
      {"modian://pages/play.html", false},
      {"modian://pages?x", false},
      {"file://", false},
      {"data:", false},
      {"about:blank", false},
  };
  for (const auto& [initiator, answered] : cases) {
    EXPECT_EQ(AnswersInitiator(QUrl(QString::fromLatin1(initiator))), answered)
        << '"' << initiator << '"';
  }
}

// A file host of the hostile page's choosing: it serves a movie, so that a
// fetch on the page's behalf would succeed, and keeps every request.
RawHttpServer Probe() {
  SwfMovie movie;
  return RawHttpServer([swf = WriteSwf(movie)](const RawRequest&) {
    return Reply{.steps = {{.bytes = HttpResponse(
                                "HTTP/1.1 200 OK",
                                "Content-Type: application/x-shockwave-flash\r\n", swf)}}};
  });
}

QUrl Route(const QString& path, const QString& query = {}) {
  QUrl url = PageFileUrl(path);
  if (!query.isEmpty()) url.setQuery(query, QUrl::StrictMode);
  return url;
}

// Every route of the scheme, the player's with `probe` for the file.
std::vector<QUrl> Routes(const std::string& probe) {
  const QString source =
      QString::fromLatin1(QByteArray::fromStdString(probe).toPercentEncoding());
  return {
      Route("/play.html", "src=" + source),
      Route("/swf", "src=" + source),
      Route("/character", "c=%E6%98%A5"),
      Route("/judge", "c=%E4%B8%80&stroke=0&ink=100,500,500,500,900,500"),
      Route("/recognise", "ink=100,500,500,500,900,500"),
      Route("/radicals"),
      Route("/radical", "r=85"),
      Route("/choose", "c=%E9%BE%8D"),
      Route("/finder.html"),
      Route("/study.html"),
      Route("/study/book"),
      Route("/study/history", "c=%E6%98%A5"),
      Route("/study/add", "text=%E6%98%A5"),
      Route("/study/practice",
            "c=%E4%B8%80&way=tracing&strokes=1&firstTry=1&helped=0&mistakes=0&ink=100,500,900,500"),
      Route("/study/schedule", "c=%E6%98%A5&card=%7B%7D&due=1"),
      Route("/local_fetch.js"),
      OfflinePageUrl(OfflinePage::kDictionary, QStringLiteral("春"), {}),
      OfflinePageUrl(OfflinePage::kAnimation, QStringLiteral("春"), {}),
  };
}

std::string HostilePage() {
  QFile file(QStringLiteral(MODIAN_PAGE_FIXTURES "/hostile_page.html"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

// A picture of the hostile site's own: every try reads it, so each is seen
// to work.
constexpr char kOwnPicture[] =
    "<svg xmlns='http://www.w3.org/2000/svg' width='7' height='5'>"
    "<text y='5'>own</text></svg>";

// What a page may change of the window.
struct WindowState {
  QString field;
  QSize size;
  std::vector<bool> viewsShown;
  bool operator==(const WindowState&) const = default;
};

void PrintTo(const WindowState& state, std::ostream* out) {
  *out << "field \"" << state.field.toStdString() << "\", " << state.size.width() << "x"
       << state.size.height() << ", views shown";
  for (bool shown : state.viewsShown) *out << ' ' << shown;
}

class HostilePageTest : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    ASSERT_TRUE(site_.ok());
    ASSERT_FALSE(HostilePage().empty());
    // The dictionary site cannot be had: the panel shows the entry of the
    // program's own, and with it the view's page.
    Field()->setText(QStringLiteral("春"));
    OnDictionaryClicked();
    view_ = View(超文本浏览框3);
    ASSERT_NE(view_, nullptr);
    ASSERT_TRUE(WaitFor([&] { return PageData(*view_, "state") == "entry"; }, 40s));
    QWebEnginePage* page = view_->Engine()->page();
    // The site's certificate is the test's own.
    QObject::connect(page, &QWebEnginePage::certificateError, page,
                     [](const QWebEngineCertificateError& error) {
                       QWebEngineCertificateError accepted = error;
                       accepted.acceptCertificate();
                     });
    before_ = State();
  }

  WindowState State() const {
    WindowState state{Field()->text(), toolkit_.Widget(MainWindow)->size(), {}};
    for (Control view : {超文本浏览框1, 超文本浏览框2, 超文本浏览框3, 超文本浏览框4, 超文本浏览框5})
      state.viewsShown.push_back(View(view)->isVisible());
    return state;
  }

  QString Run(const QString& script) const { return Evaluate(*view_->Engine(), script); }

  // Shows the hostile page in the panel, as the dictionary's address would,
  // and waits until it has loaded whole.
  void ShowHostilePage() {
    const std::string address = site_.url("/dictionary.html?load=" + std::to_string(++loads_));
    view_->SetAddress(AnsiText(address), QStringLiteral("春"));
    ASSERT_TRUE(WaitFor(
        [&] {
          return Run("location.href + ' ' + document.readyState") ==
                     QString::fromStdString(address + " complete") &&
                 PageData(*view_, "ready") == "yes";
        },
        20s))
        << Run("location.href").toStdString();
  }

  // The probe has had the time a fetch on the page's behalf would take.
  // Nor did anything open the 生字本, let alone write to it.
  void ExpectProbeUntouched() {
    WaitFor([&] { return !probe_.Requests().empty(); }, 2s);
    EXPECT_TRUE(probe_.Requests().empty()) << probe_.Requests().front().head;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dataHome_.Path()) / "modian"));
  }

  const TemporaryDataHome dataHome_;

  LoopbackSite site_{{{"/dictionary.html", {"text/html; charset=utf-8", HostilePage()}},
                      {"/own.svg", {"image/svg+xml", kOwnPicture}}}};
  RawHttpServer probe_ = Probe();
  std::string probeAddress_ = "http://127.0.0.1:" + std::to_string(probe_.Port()) + "/probe.swf";
  HtmlView* view_ = nullptr;
  int loads_ = 0;
  WindowState before_;
};

TEST_F(HostilePageTest, ReadsFramesAndPostsGetNothingOfTheProgramsPages) {
  // Played once by the program, the probe's address is one the player may
  // fetch: only the request's origin stands in the page's way.
  PageUrlFor(QByteArray::fromStdString(probeAddress_));
  ShowHostilePage();

  QJsonArray urls;
  for (const QUrl& route : Routes(probeAddress_)) urls.append(route.toString(QUrl::FullyEncoded));
  const QString own = QString::fromStdString(site_.url("/own.svg"));
  urls.append(own);
  Run("tryAll(" + QString::fromUtf8(QJsonDocument(urls).toJson(QJsonDocument::Compact)) + ")");
  ASSERT_TRUE(WaitFor([&] { return PageData(*view_, "done") == "yes"; }, 90s));

  QSet<QString> ownTries;
  const QJsonArray got = QJsonDocument::fromJson(PageData(*view_, "got").toUtf8()).array();
  for (const QJsonValue& note : got) {
    const QJsonObject what = note.toObject();
    if (what["url"].toString() == own) {
      ownTries.insert(what["how"].toString());
      continue;
    }
    ADD_FAILURE() << what["how"].toString().toStdString() << " of "
                  << what["url"].toString().toStdString() << " reached the page: "
                  << what["what"].toString().toStdString();
  }
  // The tries work: the site's own picture reached the page every way.
  for (const char* how : {"fetch", "no-cors fetch", "xhr", "img", "iframe", "sandboxed img",
                          "sandboxed no-cors fetch"}) {
    EXPECT_TRUE(ownTries.contains(how)) << how;
  }
  ExpectProbeUntouched();
  EXPECT_EQ(State(), before_);
}

TEST_F(HostilePageTest, CannotTakeTheViewToThem) {
  PageUrlFor(QByteArray::fromStdString(probeAddress_));
  for (const QUrl& route : Routes(probeAddress_)) {
    SCOPED_TRACE(route.toString().toStdString());
    ShowHostilePage();
    Run("location.href = " +
        QString::fromUtf8(QJsonDocument(QJsonArray{route.toString(QUrl::FullyEncoded)})
                              .toJson(QJsonDocument::Compact)) +
        "[0]");
    WaitFor([&] { return Run("location.protocol") != "https:"; }, 3s);
    EXPECT_EQ(Run("location.protocol"), "https:") << Run("location.href").toStdString();
    EXPECT_EQ(State(), before_);
  }
  ExpectProbeUntouched();
}

// The dictionary's own address, the program's navigation, answered with a
// redirect into the program's pages: to the player for an address the
// program never gave it, or to the choice of another character. The panel
// shows the entry of the program's own at once, as for a site that cannot be
// had.
TEST_F(HostilePageTest, RedirectIntoTheProgramsPagesIsRefused) {
  const std::string never = "http://127.0.0.1:" + std::to_string(probe_.Port()) + "/never.swf";
  const QString source = QString::fromLatin1(QByteArray::fromStdString(never).toPercentEncoding());
  for (const QUrl& route : {Route("/play.html", "src=" + source), Route("/swf", "src=" + source),
                            Route("/choose", "c=%E9%BE%8D")}) {
    SCOPED_TRACE(route.toString().toStdString());
    ShowHostilePage();
    RawHttpServer redirecting([&](const RawRequest&) {
      return Reply{.steps = {{.bytes = HttpResponse(
                                  "HTTP/1.1 302 Found",
                                  "Location: " + route.toString(QUrl::FullyEncoded).toStdString() + "\r\n",
                                  "")}}};
    });
    view_->SetAddress(AnsiText(redirecting.Url("/ZdSearch.asp?Query=%B4%BA")), QStringLiteral("春"));
    EXPECT_TRUE(WaitFor([&] { return PageData(*view_, "state") == "entry"; }, 5s))
        << Run("location.href").toStdString();
    EXPECT_FALSE(redirecting.Requests().empty());
    EXPECT_EQ(State(), before_);
  }
  ExpectProbeUntouched();
}

// An address of the program's own pages with escapes that QUrl rewrites
// ("%61" becomes "a") still opens: it is not handed to the engine by a page
// of opaque origin, as such a site's address is, which the scheme refuses.
TEST_F(ProgramWindowTest, OwnPageAddressOpensWhateverItsEscapes) {
  HtmlView* view = View(超文本浏览框4);
  ASSERT_NE(view, nullptr);
  view->SetAddress("modian://pages/finder.html?x=%61");
  EXPECT_TRUE(WaitFor([&] { return PageData(*view, "tab") == "write"; }, 10s))
      << Evaluate(*view->Engine(), "location.href").toStdString();
}

}  // namespace
}  // namespace modian::test
