/*
 * Builds the URLs of the offline pages: OfflinePageUrl picks the page file for the panel and
 * passes it to WithCharacter, which appends the character and, when one is set, the shown area to
 * whatever query the URL already has.
 */
#include "app/qt/pages/offline_pages.h"

#include "app/qt/pages/page_scheme.h"

namespace modian {
namespace {

QString AreaText(const QRect& area) {
  return QStringLiteral("%1,%2,%3,%4")
      .arg(area.x())
      .arg(area.y())
      .arg(area.width())
      .arg(area.height());
}

}  // namespace

QUrl WithCharacter(QUrl pageUrl, const QString& character,
                   const QRect& shownArea) {
  QString query = pageUrl.query(QUrl::FullyEncoded);
  if (!query.isEmpty()) query += QLatin1Char('&');
  // Escaped in full, so that "&", "+" and "#" survive URLSearchParams.
  query += QStringLiteral("c=") +
           QString::fromLatin1(QUrl::toPercentEncoding(character));
  // An area 10 wide and 20 high at (5,8) becomes "&area=5,8,10,20", with x and y first as AreaText
  // writes them; an empty area adds nothing.
  if (!shownArea.isEmpty()) query += QStringLiteral("&area=") + AreaText(shownArea);
  pageUrl.setQuery(query, QUrl::StrictMode);
  return pageUrl;
}

QUrl OfflinePageUrl(OfflinePage page, const QString& character,
                    const QRect& shownArea) {
  QUrl url = PageFileUrl(page == OfflinePage::kDictionary
                               ? QStringLiteral("/entry.html")
                               : QStringLiteral("/strokes.html"));
  if (page == OfflinePage::kPicture) url.setQuery(QStringLiteral("controls=0"));
  return WithCharacter(url, character, shownArea);
}

}  // namespace modian
