/*
 * Locates and clicks page elements. ElementPlace asks the page for the element's box, and
 * ClickElement clicks the centre of that box on screen through ClickAt.
 */
#include "tests/support/page_element.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QWebEngineView>

#include "tests/support/player_view.h"
#include "tests/support/screen_pointer.h"

namespace modian::test {

QRect ElementPlace(QWebEngineView& view, const QString& selector) {
  // The selector as a JavaScript string, whatever quotes it holds.
  const QString quoted = QString::fromUtf8(
      QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact));
  // The script returns "" for a missing element or a hidden one (null offsetParent). Otherwise it
  // returns four rounded numbers joined by spaces, such as "10 20 80 30".
  const QStringList parts =
      Evaluate(view, QStringLiteral("(() => { const e = document.querySelector(%1[0]);"
                                    " if (!e || !e.offsetParent) return '';"
                                    " e.scrollIntoView({block: 'nearest'});"
                                    " const r = e.getBoundingClientRect();"
                                    " return [r.left, r.top, r.width, r.height]"
                                    ".map(Math.round).join(' '); })()")
                         .arg(quoted))
          .split(u' ');
  // Anything other than four parts, including the single empty part that "" splits into, gives an
  // empty rect.
  if (parts.size() != 4) return {};
  return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()};
}

bool ClickElement(QWebEngineView& view, const QString& selector) {
  const QRect place = ElementPlace(view, selector);
  // The centre is in view coordinates and is mapped to global screen coordinates for the X
  // pointer.
  return !place.isEmpty() && ClickAt(view.mapToGlobal(place.center()));
}

}  // namespace modian::test
