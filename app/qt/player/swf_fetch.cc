/*
 * Fetches a ".swf" over Qt's network stack and answers a web engine request job with it once the
 * transfer ends. Start wires the reply to four handlers: a destroyed job aborts the transfer,
 * loopback hosts have their certificate errors ignored, each chunk is appended to a body capped at
 * kMaxSwfBytes, and the finish handler checks error, status, size and signature before replying or
 * failing the job. The body is shared by pointer because both handlers outlive Start.
 */
#include "app/qt/player/swf_fetch.h"

#include <QBuffer>
#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslError>
#include <QWebEngineUrlRequestJob>

#include <memory>
#include <utility>

namespace modian {
namespace {

// Counts from the last byte received, so a slow but live transfer goes on.
constexpr int kTransferTimeoutMs = 30'000;

bool IsSuccessStatus(const QNetworkReply& reply) {
  // A reply without an HTTP status gives 0 through toInt, so it counts as a failure.
  const int status =
      reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  return status >= 200 && status < 300;
}

}  // namespace

bool IsLoopbackHost(QStringView host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  QStringView bare = host;
  // A URL host such as "[::1]" loses its brackets here, so QHostAddress can parse "::1".
  if (bare.startsWith(u'[') && bare.endsWith(u']')) bare = bare.sliced(1, bare.size() - 2);
  QHostAddress address;
  return address.setAddress(bare.toString()) && address.isLoopback();
}

bool StartsLikeSwf(QByteArrayView head) {
  // Only the first three bytes are checked: "CWS…" passes, and a two-byte "CW" fails on size.
  return head.size() >= 3 && head[1] == 'W' && head[2] == 'S' &&
         (head[0] == 'F' || head[0] == 'C' || head[0] == 'Z');
}

SwfFetcher::SwfFetcher(QByteArray userAgent)
    : userAgent_(std::move(userAgent)) {}

void SwfFetcher::Start(const QUrl& address, QWebEngineUrlRequestJob* job) {
  QNetworkRequest request(address);
  request.setTransferTimeout(kTransferTimeoutMs);
  if (!userAgent_.isEmpty()) {
    request.setHeader(QNetworkRequest::UserAgentHeader, userAgent_);
  }
  QNetworkReply* reply = network_.get(request);
  // The QPointer turns null when the job is destroyed, so the finish handler can tell that no one
  // is waiting.
  QPointer<QWebEngineUrlRequestJob> liveJob(job);
  auto body = std::make_shared<QByteArray>();

  // With the reply as context, this connection goes when the reply is deleted, so a job destroyed
  // after the fetch has ended has nothing to abort.
  QObject::connect(job, &QObject::destroyed, reply, &QNetworkReply::abort);
  QObject::connect(reply, &QNetworkReply::sslErrors, reply,
                   [reply](const QList<QSslError>&) {
                     if (IsLoopbackHost(reply->url().host())) {
                       reply->ignoreSslErrors();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
    body->append(reply->readAll());
    // Aborting past the cap ends the reply with an error, which the finish handler turns into a
    // failed job, so little more than one chunk over kMaxSwfBytes is ever held.
    if (body->size() > kMaxSwfBytes) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, liveJob] {
    // deleteLater rather than delete, because this runs inside the reply's own signal.
    reply->deleteLater();
    if (liveJob.isNull()) return;
    const bool transferred = reply->error() == QNetworkReply::NoError;
    // Picks up whatever arrived after the last readyRead.
    if (transferred) body->append(reply->readAll());
    if (!transferred || !IsSuccessStatus(*reply) ||
        body->size() > kMaxSwfBytes || !StartsLikeSwf(*body)) {
      liveJob->fail(QWebEngineUrlRequestJob::RequestFailed);
      return;
    }
    // Parented to the job, so the buffer it reads from is freed with it.
    auto buffer = new QBuffer(liveJob.data());
    buffer->setData(std::move(*body));
    buffer->open(QIODevice::ReadOnly);
    liveJob->reply("application/x-shockwave-flash", buffer);
  });
}

}  // namespace modian
