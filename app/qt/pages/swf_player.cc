#include "app/qt/pages/swf_player.h"

#include <QSet>
#include <QString>
#include <QUrlQuery>

#include "app/qt/pages/page_scheme.h"

namespace modian {
namespace {

constexpr char kPlayerPath[] = "/play.html";
constexpr char kSourceKey[] = "src";

bool IsPlayableAddress(const QUrl& address) {
  const QString scheme = address.scheme();
  return address.isValid() && !address.host().isEmpty() &&
         (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         address.path().endsWith(QLatin1String(".swf"), Qt::CaseInsensitive);
}

// The addresses the program has handed the player, which alone its file
// route fetches: a page that reached the route some other way, by a site's
// redirect say, cannot send the program's requests where it likes.
QSet<QByteArray>& GivenAddresses() {
  static QSet<QByteArray> given;
  return given;
}

}  // namespace

QUrl PlayerPageUrl() { return PageFileUrl(QLatin1String(kPlayerPath)); }

QUrl PageUrlFor(QByteArrayView address) {
  const QUrl url = QUrl::fromEncoded(address.toByteArray());
  if (!IsPlayableAddress(url)) return url;
  GivenAddresses().insert(address.toByteArray());
  QUrl page = PlayerPageUrl();
  // Every byte but the unreserved ones is escaped, so "&", "+" and "#" in
  // the address survive both QUrlQuery and the page's URLSearchParams, and
  // its own escapes ("%61") arrive as written.
  const QByteArray escaped = address.toByteArray().toPercentEncoding();
  page.setQuery(QLatin1String(kSourceKey) + QLatin1Char('=') +
                    QString::fromLatin1(escaped),
                QUrl::StrictMode);
  return page;
}

bool IsPlayerPageUrl(const QUrl& url) {
  return IsPageUrl(url) && url.path() == QLatin1String(kPlayerPath);
}

QByteArray AddressPlayedBy(const QUrl& url) {
  const bool pageOrItsFile = url.path() == QLatin1String(kPlayerPath) ||
                             url.path() == QLatin1String(kSwfFilePath);
  if (!IsPageUrl(url) || !pageOrItsFile) return {};
  const QByteArray source =
      QUrlQuery(url).queryItemValue(kSourceKey, QUrl::FullyDecoded).toUtf8();
  if (!GivenAddresses().contains(source)) return {};
  return source;
}

}  // namespace modian
