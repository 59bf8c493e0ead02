/*
 * Drives a QWebEngineView for the player tests. It loads the player page URL for an address and
 * polls the page's body state through Evaluate, which turns asynchronous JavaScript results into
 * blocking calls with a time limit.
 */
#include "tests/support/player_view.h"

#include <QWebEnginePage>

#include <cstdlib>
#include <memory>
#include <optional>

#include "app/qt/pages/swf_player.h"
#include "tests/support/wait_for.h"

namespace modian::test {

using namespace std::chrono_literals;

bool NearColour(QColor colour, QColor want, int tolerance) {
  return std::abs(colour.red() - want.red()) <= tolerance &&
         std::abs(colour.green() - want.green()) <= tolerance &&
         std::abs(colour.blue() - want.blue()) <= tolerance;
}

PlayerView::PlayerView() {
  view_.resize(500, 520);
  view_.show();
}

QString PlayerView::Open(const QUrl& address) {
  view_.load(PageUrlFor(address.toEncoded()));
  QString state;
  WaitFor(
      [&] {
        state = Evaluate("document.body ? document.body.dataset.state || '' : ''");
        // Any other state, including "", keeps waiting; after 60 s the last state seen is
        // returned.
        return state == "playing" || state == "failed";
      },
      60s);
  return state;
}

QString Evaluate(QWebEngineView& view, const QString& script) {
  // The answer may come after this call has given up waiting.
  auto result = std::make_shared<std::optional<QString>>();
  // The callback holds a share of the result slot, so an answer that arrives late still writes
  // into live memory after this function has returned.
  view.page()->runJavaScript(script, [result](const QVariant& value) {
    *result = value.toString();
  });
  WaitFor([&] { return result->has_value(); }, 10s);
  return result->value_or(QString());
}

QString PlayerView::Evaluate(const QString& script) {
  return test::Evaluate(view_, script);
}

QImage PlayerView::Picture(int settleMilliseconds) {
  // A predicate that is never true makes WaitFor run for the full settle time.
  WaitFor([] { return false; }, std::chrono::milliseconds(settleMilliseconds));
  return view_.grab().toImage();
}

}  // namespace modian::test
