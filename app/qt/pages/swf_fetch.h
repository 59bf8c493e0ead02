// Fetches a ".swf" file from its web address on behalf of the player page and
// answers the page's request with it.
// Not through RequestPage: that routine holds the window's thread until the
// answer is in and ignores certificate errors, as the picture lookup wants.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringView>
#include <list>
#include <memory>
#include <optional>

class QWebEngineUrlRequestJob;

namespace modian {

// Larger than any stroke-order animation by far; a bigger body is refused
// rather than held in memory.
inline constexpr qint64 kMaxSwfBytes = 32 * 1024 * 1024;

// Whether `host` names this machine: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackHost(QStringView host);

class RequestObject;

// Fetches `address` (UTF-8) with `request` and waits for it on the calling
// thread. The address goes to the site exactly as written: percent escapes
// are neither decoded nor re-encoded. The body, when it came with a 2xx
// status and starts like a SWF file; nothing when the file cannot be had:
// unreachable host, another status, a body of something else or over the
// request object's limit. Certificate errors fail the fetch, except from a
// loopback host, where no one stands between the program and the site.
std::optional<QByteArray> FetchSwf(RequestObject& request,
                                   QByteArrayView address,
                                   QByteArrayView userAgent);

class SwfFetcher {
 public:
  // Requests go out with `userAgent`, the one the views send.
  explicit SwfFetcher(QByteArray userAgent);
  // Aborts the transfers still running and waits for their threads.
  ~SwfFetcher();
  SwfFetcher(const SwfFetcher&) = delete;
  SwfFetcher& operator=(const SwfFetcher&) = delete;

  // Runs FetchSwf for `address`, with a body limit of kMaxSwfBytes, on a
  // thread of its own, so that the window goes on; answers `job` on this
  // thread with the file, or fails it. If the job is cancelled first, the
  // transfer is aborted.
  void Start(const QByteArray& address, QWebEngineUrlRequestJob* job);

 private:
  struct Transfer;

  QByteArray userAgent_;
  // Finished transfers are handed back through this object's thread.
  QObject inbox_;
  std::list<std::shared_ptr<Transfer>> transfers_;
};

// Whether `head` starts like a SWF file: "FWS", "CWS" or "ZWS".
bool StartsLikeSwf(QByteArrayView head);

}  // namespace modian
