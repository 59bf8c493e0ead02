/*
 * Serves files from the compiled-in resource tree under ":/modian-pages": ReplyWithPageFile maps a
 * URL path onto that tree, refuses anything outside it, and labels the reply with
 * PageFileContentType.
 */
#include "app/qt/pages/page_files.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QWebEngineUrlRequestJob>

#include <array>
#include <utility>

namespace modian {
namespace {

constexpr char kResourceRoot[] = ":/modian-pages";

}  // namespace

QByteArray PageFileContentType(QStringView path) {
  static constexpr std::array<std::pair<const char*, const char*>, 7> kTypes{{
      {".html", "text/html;charset=utf-8"},
      {".js", "text/javascript;charset=utf-8"},
      {".css", "text/css;charset=utf-8"},
      {".wasm", "application/wasm"},
      {".svg", "image/svg+xml"},
      {".map", "application/json"},
      {".png", "image/png"},
  }};
  for (const auto& [extension, type] : kTypes) {
    // The suffix match ignores case, so "/Play.HTML" is served as HTML; a path with no listed
    // suffix falls through to the generic type.
    if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
      return type;
    }
  }
  return "application/octet-stream";
}

void ReplyWithPageFile(QStringView path, QWebEngineUrlRequestJob* job) {
  const QString resource = QLatin1String(kResourceRoot) + path.toString();
  // The file is parented to the job, so it is freed with the job, on the failure path as well.
  auto file = new QFile(resource, job);
  // The resource engine would resolve "..", and only this tree is served.
  if (!path.startsWith(u'/') || path.contains(u"/..") ||
      !QFileInfo(resource).isFile() ||
      !file->open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  job->reply(PageFileContentType(path), file);
}

}  // namespace modian
