// Answering a page's question with JSON text.
#pragma once

#include <QByteArray>

class QWebEngineUrlRequestJob;

namespace modian {

// Answers `job` with `json` (UTF-8) as application/json.
void ReplyWithJson(const QByteArray& json, QWebEngineUrlRequestJob* job);

}  // namespace modian
