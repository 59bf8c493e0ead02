/*
 * Downloads SWF files for the player page away from the window's thread. Start creates a request
 * object, records a Transfer that holds it and its thread, and runs FetchSwf on that thread. The
 * result is queued back to inbox_, where the thread is joined, the Transfer is dropped, and the
 * job is answered if it still exists. A destroyed job aborts its request, and the destructor
 * aborts and joins every transfer still in transfers_.
 */
#include "app/qt/pages/swf_fetch.h"

#include <QBuffer>
#include <QHostAddress>
#include <QPointer>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include <string_view>
#include <thread>
#include <utility>

#include "text/code_page.h"
#include "web/request_object.h"

namespace modian {
namespace {

// The whole fetch ends, failed, at twice the longest of them.
constexpr int kResolveMs = 15'000;
constexpr int kConnectMs = 15'000;
constexpr int kSendMs = 30'000;
// From the last byte received, so a slow but live transfer goes on.
constexpr int kReceiveMs = 30'000;

// Every certificate-error flag at once, set in FetchSwf only for loopback hosts.
constexpr int kAllCertificateErrors = kIgnoreUnknownCa | kIgnoreWrongUsage |
                                      kIgnoreInvalidCommonName |
                                      kIgnoreInvalidDate;

std::string_view AsView(QByteArrayView bytes) {
  return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

struct SwfFetcher::Transfer {
  std::shared_ptr<RequestObject> request;
  std::thread thread;
};

bool IsLoopbackHost(QStringView host) {
  if (host.compare(u"localhost", Qt::CaseInsensitive) == 0) return true;
  QStringView bare = host;
  // A bracketed IPv6 host such as "[::1]" is unwrapped before parsing; a name other than localhost
  // fails setAddress and does not count as loopback.
  if (bare.startsWith(u'[') && bare.endsWith(u']'))
    bare = bare.sliced(1, bare.size() - 2);
  QHostAddress address;
  return address.setAddress(bare.toString()) && address.isLoopback();
}

std::optional<QByteArray> FetchSwf(RequestObject& request,
                                   QByteArrayView address,
                                   QByteArrayView userAgent) {
  const bool loopback =
      IsLoopbackHost(QUrl::fromEncoded(address.toByteArray()).host());
  request.SetTimeouts(kResolveMs, kConnectMs, kSendMs, kReceiveMs);
  // Loopback addresses bypass any configured proxy; all other addresses use the default one.
  request.SetProxy(loopback ? kProxyDirect : kProxyDefault, "");
  request.Open("GET", Utf8ToAnsi(AsView(address)));
  if (loopback) {
    request.SetOption(kOptionSslErrorIgnoreFlags, kAllCertificateErrors);
  }
  if (!userAgent.isEmpty()) {
    request.SetRequestHeader("User-Agent", AsView(userAgent));
  }
  request.Send(std::string_view());
  const double status = request.Status();
  const ByteBlock body = request.ResponseBody();
  const QByteArray file(reinterpret_cast<const char*>(body.data()),
                        static_cast<qsizetype>(body.size()));
  // A 404, or a 200 whose body starts with "<html", both end in nullopt.
  if (status < 200 || status >= 300 || !StartsLikeSwf(file))
    return std::nullopt;
  return file;
}

bool StartsLikeSwf(QByteArrayView head) {
  return head.size() >= 3 && head[1] == 'W' && head[2] == 'S' &&
         (head[0] == 'F' || head[0] == 'C' || head[0] == 'Z');
}

SwfFetcher::SwfFetcher(QByteArray userAgent)
    : userAgent_(std::move(userAgent)) {}

SwfFetcher::~SwfFetcher() {
  // Every request is aborted before any join, so the threads wind down together rather than one
  // after another.
  for (const auto& transfer : transfers_) transfer->request->Abort();
  for (const auto& transfer : transfers_) transfer->thread.join();
}

void SwfFetcher::Start(const QByteArray& address,
                       QWebEngineUrlRequestJob* job) {
  const std::shared_ptr<RequestObject> request =
      CreateRequestObject(kMaxSwfBytes);
  if (!request) {
    job->fail(QWebEngineUrlRequestJob::RequestFailed);
    return;
  }
  auto transfer = std::make_shared<Transfer>();
  transfer->request = request;
  transfers_.push_back(transfer);
  // inbox_ is the context, so this connection is dropped together with the fetcher.
  QObject::connect(job, &QObject::destroyed, &inbox_,
                   [request] { request->Abort(); });

  const QPointer<QWebEngineUrlRequestJob> liveJob(job);
  const auto answer = [this, transfer,
                       liveJob](std::optional<QByteArray> file) {
    // The queued call cannot run before Start returns, so the thread has been assigned by then.
    // The thread has already posted this call, so the join only waits for it to exit.
    transfer->thread.join();
    transfers_.remove(transfer);
    if (liveJob.isNull()) return;
    if (!file) {
      liveJob->fail(QWebEngineUrlRequestJob::RequestFailed);
      return;
    }
    // The buffer is parented to the job, which owns it from here on.
    auto* buffer = new QBuffer(liveJob.data());
    buffer->setData(*std::move(file));
    buffer->open(QIODevice::ReadOnly);
    liveJob->reply("application/x-shockwave-flash", buffer);
  };
  // The thread captures this only to read userAgent_; the destructor's join keeps the fetcher
  // alive until the thread ends.
  transfer->thread = std::thread([this, request, address, answer] {
    std::optional<QByteArray> file = FetchSwf(*request, address, userAgent_);
    QMetaObject::invokeMethod(
        &inbox_,
        [answer, file = std::move(file)]() mutable { answer(std::move(file)); },
        Qt::QueuedConnection);
  });
}

}  // namespace modian
