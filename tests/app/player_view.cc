/*
 * Drives a shown web view from the test's own thread: WaitUntil polls a condition while pumping Qt
 * events, Open loads the player page for an address and waits for the body's data-state, Evaluate
 * runs script and waits for its callback, and Picture grabs the view after a settle time. Each
 * wait runs the event loop itself, which is what lets the page load, answer scripts and paint at
 * all.
 */
#include "tests/app/player_view.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWebEnginePage>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/qt/player/swf_player.h"

namespace modian::test {

// Returns false once the deadline passes; each pass handles pending events for at most 50 ms, then
// sleeps 10 ms.
bool WaitUntil(const std::function<bool()>& done, int limitMilliseconds) {
  QDeadlineTimer deadline(limitMilliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QThread::msleep(10);
  }
  return true;
}

bool NearColour(QColor colour, QColor want, int tolerance) {
  return std::abs(colour.red() - want.red()) <= tolerance &&
         std::abs(colour.green() - want.green()) <= tolerance &&
         std::abs(colour.blue() - want.blue()) <= tolerance;
}

PlayerView::PlayerView() {
  view_.resize(500, 520);
  view_.show();
}

// After 60 s without "playing" or "failed", the last state read is returned, possibly empty.
QString PlayerView::Open(const QUrl& address) {
  view_.load(PageUrlFor(address.toEncoded()));
  QString state;
  WaitUntil(
      [&] {
        state = Evaluate("document.body ? document.body.dataset.state || '' : ''");
        return state == "playing" || state == "failed";
      },
      60'000);
  return state;
}

QString Evaluate(QWebEngineView& view, const QString& script) {
  // The answer may come after this call has given up waiting.
  auto result = std::make_shared<std::optional<QString>>();
  view.page()->runJavaScript(script, [result](const QVariant& value) {
    *result = value.toString();
  });
  WaitUntil([&] { return result->has_value(); }, 10'000);
  return result->value_or(QString());
}

QString PlayerView::Evaluate(const QString& script) {
  return test::Evaluate(view_, script);
}

QImage PlayerView::Picture(int settleMilliseconds) {
  // A condition that never holds makes WaitUntil a sleep that keeps handling events, so the page
  // goes on painting before the grab.
  WaitUntil([] { return false; }, settleMilliseconds);
  return view_.grab().toImage();
}

}  // namespace modian::test
