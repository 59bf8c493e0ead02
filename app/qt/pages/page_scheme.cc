#include "app/qt/pages/page_scheme.h"

#include <QByteArray>
#include <QDateTime>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "app/qt/pages/character_reply.h"
#include "app/qt/pages/finder_answers.h"
#include "app/qt/pages/json_reply.h"
#include "app/qt/pages/judge_reply.h"
#include "app/qt/pages/page_files.h"
#include "app/qt/pages/study_answers.h"
#include "app/qt/pages/swf_fetch.h"
#include "app/qt/pages/swf_player.h"

// Resources compiled into the library must be registered by hand, as nothing
// else references their object file.
static void InitPageResources() { Q_INIT_RESOURCE(pages); }

namespace modian {
namespace {

constexpr char kScheme[] = "modian";
constexpr char kHost[] = "pages";

// The program's own data on one character, for the pages that stand in for
// the sites.
constexpr char kCharacterPath[] = "/character";
constexpr char kCharacterKey[] = "c";
// The 查字 page's questions: the candidates for its ink, the radicals, and a
// radical's characters.
constexpr char kCandidatesPath[] = "/recognise";
constexpr char kRadicalsPath[] = "/radicals";
constexpr char kRadicalPath[] = "/radical";
// The practice square's judge of each stroke.
constexpr char kJudgePath[] = "/judge";
// The 生字本: what the pages read of it (GET) and what they keep in it (POST).
constexpr char kStudyBookPath[] = "/study/book";
constexpr char kStudyHistoryPath[] = "/study/history";
constexpr char kStudyAddPath[] = "/study/add";
constexpr char kStudyPracticePath[] = "/study/practice";
constexpr char kStudySchedulePath[] = "/study/schedule";

// The query of `url` as the pages' URLSearchParams write it, where "+" is a
// space and a plus sign is "%2B".
QUrlQuery FormQuery(const QUrl& url) {
  return QUrlQuery(url.query(QUrl::FullyEncoded).replace(QLatin1Char('+'), QLatin1String("%20")));
}

class PageSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  explicit PageSchemeHandler(QWebEngineProfile& profile)
      : QWebEngineUrlSchemeHandler(&profile),
        fetcher_(profile.httpUserAgent().toUtf8()),
        study_(StudyBookPathFromEnvironment) {}

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    if (!AnswersInitiator(job->initiator())) {
      // Aborted rather than denied: a page's navigation to the scheme then
      // leaves that page in place, where a denial would show the engine's
      // error page under the program's own address.
      job->fail(QWebEngineUrlRequestJob::RequestAborted);
      return;
    }
    const QUrl url = job->requestUrl();
    if (url.host() != QLatin1String(kHost)) {
      job->fail(QWebEngineUrlRequestJob::UrlNotFound);
      return;
    }
    if (AnswerChange(job)) return;
    if (job->requestMethod() != "GET") {
      job->fail(QWebEngineUrlRequestJob::RequestDenied);
      return;
    }
    if (url.path() == QLatin1String(kSwfFilePath)) {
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
    if (url.path() == QLatin1String(kJudgePath)) {
      ReplyWithJudgement(job);
      return;
    }
    if (url.path() == QLatin1String(kCandidatesPath)) {
      ReplyWithJson(CandidatesAnswer(QUrlQuery(url)), job);
      return;
    }
    if (url.path() == QLatin1String(kRadicalsPath)) {
      ReplyWithJson(RadicalsAnswer(), job);
      return;
    }
    if (url.path() == QLatin1String(kRadicalPath)) {
      ReplyWithJson(RadicalCharactersAnswer(QUrlQuery(url)), job);
      return;
    }
    if (url.path() == QLatin1String(kStudyBookPath)) {
      ReplyWithJson(study_.Book(QDateTime::currentMSecsSinceEpoch()), job);
      return;
    }
    if (url.path() == QLatin1String(kStudyHistoryPath)) {
      ReplyWithJson(study_.History(FormQuery(url)), job);
      return;
    }
    ReplyWithPageFile(url.path(), job);
  }

 private:
  // The routes that change what the program keeps: POST alone, from one of
  // the program's own pages alone (a request of a page has its initiator;
  // the program's own navigations have none). Whether `job` was one.
  bool AnswerChange(QWebEngineUrlRequestJob* job) {
    const QString path = job->requestUrl().path();
    const bool isChange = path == QLatin1String(kStudyAddPath) ||
                          path == QLatin1String(kStudyPracticePath) ||
                          path == QLatin1String(kStudySchedulePath);
    if (!isChange) return false;
    if (job->requestMethod() != "POST" || !IsPageUrl(job->initiator())) {
      job->fail(QWebEngineUrlRequestJob::RequestDenied);
      return true;
    }
    const QUrlQuery query = FormQuery(job->requestUrl());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (path == QLatin1String(kStudyAddPath)) {
      ReplyWithJson(study_.Add(query, now), job);
    } else if (path == QLatin1String(kStudyPracticePath)) {
      ReplyWithJson(study_.Record(query, now), job);
    } else {
      ReplyWithJson(study_.Schedule(query), job);
    }
    return true;
  }

  SwfFetcher fetcher_;
  StudyAnswers study_;
};

}  // namespace

// Who may reach the scheme: the program alone, that is the navigations it
// gives its views, which have no initiator, and the requests of the pages it
// serves, whose origin is this scheme's. The views show sites of the
// internet, any of which may be hostile, while the routes answer with what
// the program knows, and the ".swf" route has the program itself fetch an
// address from this machine. So the handler refuses, by the request's
// initiator and before any route, every request of another origin (a site's
// page, and any picture, frame, form, script or navigation of one) or of an
// opaque one (a sandboxed frame). A site's redirect of the program's own
// navigation has no initiator either: the views refuse it (HtmlView), and
// behind them the ".swf" route fetches only an address the program gave the
// player (AddressPlayedBy), and a route that changes anything must take POST
// alone, never GET, and answer the program's pages alone.
void RegisterPageScheme() {
  QWebEngineUrlScheme scheme(kScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme |
                  QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

void InstallPages(QWebEngineProfile& profile) {
  InitPageResources();
  if (profile.urlSchemeHandler(kScheme) != nullptr) return;
  profile.installUrlSchemeHandler(kScheme, new PageSchemeHandler(profile));
}

QUrl PageFileUrl(const QString& path) {
  QUrl url;
  url.setScheme(kScheme);
  url.setHost(kHost);
  url.setPath(path);
  return url;
}

bool IsPageUrl(const QUrl& url) {
  return url.scheme() == QLatin1String(kScheme) &&
         url.host() == QLatin1String(kHost);
}

bool AnswersInitiator(const QUrl& initiator) {
  if (initiator.isEmpty()) return true;
  return IsPageUrl(initiator) && initiator.port() == -1 &&
         initiator.userInfo().isEmpty() &&
         (initiator.path().isEmpty() || initiator.path() == QLatin1String("/")) &&
         !initiator.hasQuery() && !initiator.hasFragment();
}

}  // namespace modian
