// The pages' files and the emulator's, compiled into the program and served
// to the views under the pages' URL scheme.
#pragma once

#include <QByteArray>
#include <QStringView>

class QWebEngineUrlRequestJob;

namespace modian {

// The content type a page file is served with, chosen by its extension;
// "application/octet-stream" for an unknown one.
QByteArray PageFileContentType(QStringView path);

// Answers `job` with the page file at `path` ("/play.html",
// "/ruffle/ruffle.js"…), or fails it as not found when there is none.
void ReplyWithPageFile(QStringView path, QWebEngineUrlRequestJob* job);

}  // namespace modian
