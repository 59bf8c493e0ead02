#include "app/qt/player/swf_player.h"

#include <QByteArray>
#include <QString>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "app/qt/player/character_reply.h"
#include "app/qt/player/player_files.h"
#include "app/qt/player/swf_fetch.h"

// Resources compiled into the library must be registered by hand, as nothing
// else references their object file.
static void InitPlayerResources() { Q_INIT_RESOURCE(player); }

namespace modian {
namespace {

constexpr char kScheme[] = "modian-player";
constexpr char kHost[] = "player";
constexpr char kPagePath[] = "/play.html";
// The page fetches the ".swf" from here with its own query, so the file comes
// from the same origin as the page and no CORS header is needed from the site.
constexpr char kSwfPath[] = "/swf";
constexpr char kSourceKey[] = "src";
// The program's own data on one character, for the pages that stand in for
// the sites.
constexpr char kCharacterPath[] = "/character";
constexpr char kCharacterKey[] = "c";

class PlayerSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit PlayerSchemeHandler(QWebEngineProfile& profile)
      : QWebEngineUrlSchemeHandler(&profile),
        fetcher_(profile.httpUserAgent().toUtf8()) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    const QUrl url = job->requestUrl();
    if (url.host() != QLatin1String(kHost)) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    if (job->requestMethod() != "GET") {
      job->fail(QWebEngineUrlRequestJob::RequestDenied);
      return;
    }
    if (url.path() == QLatin1String(kSwfPath)) {
      const QByteArray address = AddressPlayedBy(url);
      if (address.isEmpty()) {
        job->fail(QWebEngineUrlRequestJob::UrlInvalid);
        return;
      }
      fetcher_.Start(address, job);
      return;
    }
    if (url.path() == QLatin1String(kCharacterPath)) {
      ReplyWithCharacter(
          QUrlQuery(url).queryItemValue(kCharacterKey, QUrl::FullyDecoded), job);
      return;
    }
    ReplyWithPlayerFile(url.path(), job);
  }

  static QByteArray SourceAddressOf(const QUrl& url) {
    const QByteArray source =
        QUrlQuery(url).queryItemValue(kSourceKey, QUrl::FullyDecoded).toUtf8();
    if (!IsPlayableAddress(QUrl::fromEncoded(source))) return {};
    return source;
  }

  static bool IsPlayableAddress(const QUrl& address) {
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == QLatin1String("http") ||
            scheme == QLatin1String("https")) &&
           address.path().endsWith(QLatin1String(".swf"), Qt::CaseInsensitive);
  }

 private:
  SwfFetcher fetcher_;
};

}  // namespace

void RegisterSwfPlayerScheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme |
                  QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallSwfPlayer(QWebEngineProfile& profile) {
  InitPlayerResources();
  if (profile.urlSchemeHandler(kScheme) != nullptr) return;
  profile.installUrlSchemeHandler(kScheme, new PlayerSchemeHandler(profile));
}

QUrl PlayerFileUrl(const QString& path) {
  QUrl url;
  url.setScheme(kScheme);
  url.setHost(kHost);
  url.setPath(path);
  return url;
}

QUrl PageUrlFor(QByteArrayView address) {
  const QUrl url = QUrl::fromEncoded(address.toByteArray());
  if (!PlayerSchemeHandler::IsPlayableAddress(url)) return url;
  QUrl page = PlayerFileUrl(QLatin1String(kPagePath));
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
  return url.scheme() == QLatin1String(kScheme) &&
         url.host() == QLatin1String(kHost) &&
         url.path() == QLatin1String(kPagePath);
}

QByteArray AddressPlayedBy(const QUrl& url) {
  const bool pageOrItsFile = url.path() == QLatin1String(kPagePath) ||
                             url.path() == QLatin1String(kSwfPath);
  if (url.scheme() != QLatin1String(kScheme) ||
      url.host() != QLatin1String(kHost) || !pageOrItsFile)
    return {};
  return PlayerSchemeHandler::SourceAddressOf(url);
}

}  // namespace modian
