// The animation view's live player against a loopback https file host: the
// next movie shows with nothing of the last, "再看一遍" starts the movie
// again from its first frame, a hidden panel rests, the margin takes the
// movie's own background, and sound may start without a click.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <algorithm>
#include <map>
#include <string>

#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"
#include "tests/support/loopback_site.h"
#include "tests/support/player_view.h"
#include "tests/support/swf_writer.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

constexpr Rgb kBackground{0x20, 0x60, 0xE0};
constexpr Rgb kFirstFill{0xF0, 0x80, 0x10};
constexpr Rgb kSecondFill{0x10, 0xC0, 0x40};
constexpr Rgb kFrameOneFill{0xD0, 0x20, 0xA0};

QColor ToColour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

SiteFile Movie(Rgb fill, int width, int height, int framesPerSecond = 12) {
  SwfMovie movie;
  movie.widthPixels = width;
  movie.heightPixels = height;
  movie.background = kBackground;
  movie.fill = fill;
  movie.frames = 6;
  movie.framesPerSecond = framesPerSecond;
  return {"application/x-shockwave-flash", WriteSwf(movie)};
}

// Three frames, half a second each, the first in its own colour; the last
// stays. The rectangle's right edge lies at x = 150, 152, then 154.
constexpr int kStoppingSide = 200;
SiteFile StoppingMovie() {
  SwfMovie movie;
  movie.widthPixels = kStoppingSide;
  movie.heightPixels = kStoppingSide;
  movie.background = kBackground;
  movie.fill = kFirstFill;
  movie.firstFrameFill = kFrameOneFill;
  movie.frames = 3;
  movie.framesPerSecond = 2;
  movie.stopsOnLastFrame = true;
  return {"application/x-shockwave-flash", WriteSwf(movie)};
}

class AnimationViewTest : public testing::Test {
 protected:
  AnimationViewTest()
      : site_({{"/Files/WordSwf/first.swf", Movie(kFirstFill, 200, 200)},
               {"/Files/WordSwf/second.swf", Movie(kSecondFill, 200, 200)},
               {"/Files/WordSwf/slow.swf", Movie(kFirstFill, 200, 200, 1)},
               {"/Files/WordSwf/stopping.swf", StoppingMovie()},
               {"/Files/WordSwf/wide.swf", Movie(kFirstFill, 550, 400)}}),
        view_(Installed(profile_), nullptr) {
    view_.resize(510, 530);
    view_.show();
  }

  static QWebEngineProfile& Installed(QWebEngineProfile& profile) {
    InstallPages(profile);
    return profile;
  }

  void Open(const std::string& name) {
    view_.SetAddress(AnsiText(site_.url("/Files/WordSwf/" + name + ".swf")));
  }
  QString Run(const QString& script) { return Evaluate(*view_.Engine(), script); }
  QString State() { return Run("document.body ? document.body.dataset.state || '' : ''"); }
  bool WaitForPlaying() {
    return WaitFor([&] { return State() == "playing"; }, 60s);
  }
  QImage Picture() { return view_.Engine()->grab().toImage(); }
  QColor Middle() {
    const QImage picture = Picture();
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
  }
  // Where the view shows the point (x, y) of a square movie of side `side`,
  // which the player shows whole and centred.
  QPoint OnStage(double x, double y, int side) {
    const QStringList box =
        Run("(r => [r.x, r.y, r.width, r.height].join(','))("
            "document.querySelector('#stage > *').getBoundingClientRect())")
            .split(',');
    if (box.size() != 4) return {};
    const double left = box[0].toDouble(), top = box[1].toDouble();
    const double width = box[2].toDouble(), height = box[3].toDouble();
    const double scale = std::min(width, height) / side;
    return QPoint(static_cast<int>(left + (width - side * scale) / 2 + x * scale),
                  static_cast<int>(top + (height - side * scale) / 2 + y * scale));
  }
  QWebEngineProfile profile_;
  LoopbackSite site_;
  HtmlView view_;
};

TEST_F(AnimationViewTest, NextMovieShowsWithNothingOfTheLast) {
  ASSERT_TRUE(site_.ok());
  Open("first");
  ASSERT_TRUE(WaitForPlaying());
  ASSERT_TRUE(
      WaitFor([&] { return NearColour(Middle(), ToColour(kFirstFill)); }, 10s));
  Run("window.sameDocument = 'yes'");

  // Closed, then opened for the next character, as the panel's handlers do.
  view_.hide();
  WaitFor([] { return false; }, 500ms);
  view_.show();
  Open("second");
  // From the moment the page has drawn itself without the last movie; the
  // compositor may show the hidden page's last picture until then.
  ASSERT_TRUE(WaitFor([&] { return Run("document.body.dataset.drawnOpenings") == "2"; }, 5s));
  bool staleFrameShown = false;
  WaitFor(
      [&] {
        const QColor middle = Middle();
        staleFrameShown = staleFrameShown || NearColour(middle, ToColour(kFirstFill), 24);
        return NearColour(middle, ToColour(kSecondFill));
      },
      30s);
  EXPECT_FALSE(staleFrameShown);
  EXPECT_TRUE(NearColour(Middle(), ToColour(kSecondFill))) << Middle().name().toStdString();
  EXPECT_EQ(Run("window.sameDocument"), "yes");
  EXPECT_EQ(Run("String(document.querySelectorAll('#stage > *').length)"), "1");
}

TEST_F(AnimationViewTest, ReplayStartsTheMovieAgain) {
  ASSERT_TRUE(site_.ok());
  Open("slow");
  ASSERT_TRUE(WaitForPlaying());
  EXPECT_EQ(Run("document.querySelector('#controls .replay-movie').textContent"),
            QStringLiteral("再看一遍"));
  Run("document.querySelector('#stage > *').dataset.old = 'yes'");
  const std::size_t requestsBefore = site_.requests().size();

  Run("document.querySelector('#controls .replay-movie').click()");
  EXPECT_TRUE(WaitForPlaying());
  // A new emulator instance, given the file afresh, plays it from its start.
  EXPECT_EQ(Run("String(document.querySelectorAll('#stage > *').length)"), "1");
  EXPECT_EQ(Run("String(document.querySelector('#stage > *').dataset.old)"), "undefined");
  EXPECT_GT(site_.requests().size(), requestsBefore);
}

TEST_F(AnimationViewTest, ReplayShowsTheFirstFrameAgain) {
  ASSERT_TRUE(site_.ok());
  Open("stopping");
  ASSERT_TRUE(WaitForPlaying());
  // Only the last frame's rectangle reaches x = 153.
  const QPoint onlyLastFrame = OnStage(153, kStoppingSide / 2, kStoppingSide);
  const auto showsLastFrame = [&] {
    const QImage picture = Picture();
    const QPoint middle(picture.width() / 2, picture.height() / 2);
    return NearColour(picture.pixelColor(onlyLastFrame), ToColour(kFirstFill)) &&
           NearColour(picture.pixelColor(middle), ToColour(kFirstFill));
  };
  ASSERT_TRUE(WaitFor(showsLastFrame, 10s));

  // Frame 1 shows for half a second only if the new start neither resumes
  // the stopped movie nor catches up on time it spent before the movie.
  Run("document.querySelector('#controls .replay-movie').click()");
  EXPECT_TRUE(WaitFor(
      [&] { return NearColour(Middle(), ToColour(kFrameOneFill)); }, 10s))
      << Middle().name().toStdString();
  EXPECT_TRUE(WaitFor(showsLastFrame, 10s));
}

// 写一写 sets the movie aside, paused and silent, for the practice square,
// and 看笔顺 sets it going again; its row of buttons lies under the movie.
TEST_F(AnimationViewTest, PracticeSetsTheMovieAside) {
  ASSERT_TRUE(site_.ok());
  view_.SetOfflinePage(OfflinePage::kAnimation);
  view_.SetAddress(AnsiText(site_.url("/Files/WordSwf/first.swf")), QStringLiteral("春"));
  ASSERT_TRUE(WaitForPlaying());
  ASSERT_TRUE(WaitFor([&] { return Run("document.querySelectorAll('#controls .practise').length") == "1"; },
                      10s));
  const QString bottomOfStage = "String(document.getElementById('stage').getBoundingClientRect().bottom)";
  const QString topOfRow = "String(document.getElementById('controls').getBoundingClientRect().top)";
  EXPECT_LE(Run(bottomOfStage).toDouble(), Run(topOfRow).toDouble());

  const QString playing = "String(document.querySelector('#stage > *').ruffle().isPlaying)";
  Run("document.querySelector('#controls .practise').click()");
  EXPECT_TRUE(WaitFor([&] { return State() == "practice"; }, 5s));
  EXPECT_EQ(Run(playing), "false");
  EXPECT_EQ(Run("String(document.getElementById('practice').getBoundingClientRect().width > 300)"), "true");
  EXPECT_EQ(Run("String(document.getElementById('stage').hidden)"), "true");

  Run("document.querySelector('.practice-row .back').click()");
  EXPECT_TRUE(WaitFor([&] { return State() == "playing"; }, 5s));
  EXPECT_EQ(Run("String(document.getElementById('practice'))"), "null");
  EXPECT_TRUE(WaitFor([&] { return Run(playing) == "true"; }, 5s));
}

TEST_F(AnimationViewTest, HiddenPanelRestsAndSoundNeedsNoClick) {
  ASSERT_TRUE(site_.ok());
  Open("first");
  ASSERT_TRUE(WaitForPlaying());
  const QString playing = "String(document.querySelector('#stage > *').ruffle().isPlaying)";
  EXPECT_EQ(Run(playing), "true");
  // The player page may start sound without a gesture.
  EXPECT_EQ(Run("new AudioContext().state"), "running");

  view_.hide();
  EXPECT_TRUE(WaitFor([&] { return Run(playing) == "false"; }, 5s));
}

TEST_F(AnimationViewTest, MarginTakesTheMoviesBackground) {
  ASSERT_TRUE(site_.ok());
  Open("wide");
  ASSERT_TRUE(WaitForPlaying());
  // A 550 x 400 movie shown whole in the 510 x 486 stage, the view less the
  // row of buttons under it, leaves bands above and below it: Flash painted
  // them in the movie's background, not black.
  WaitFor(
      [&] {
        return NearColour(Picture().pixelColor(255, 40), ToColour(kBackground));
      },
      10s);
  const QImage picture = Picture();
  for (const QPoint band : {QPoint(255, 40), QPoint(40, 460), QPoint(20, 40)}) {
    EXPECT_TRUE(NearColour(picture.pixelColor(band), ToColour(kBackground)))
        << band.x() << "," << band.y() << " " << picture.pixelColor(band).name().toStdString();
  }
}

}  // namespace
}  // namespace modian::test
