/*
 * Wraps the JSON in a read-only buffer whose parent is the job, so the buffer lives as long as the
 * job does.
 */
#include "app/qt/pages/json_reply.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace modian {

void ReplyWithJson(const QByteArray& json, QWebEngineUrlRequestJob* job) {
  auto* buffer = new QBuffer(job);
  buffer->setData(json);
  buffer->open(QIODevice::ReadOnly);
  job->reply("application/json;charset=utf-8", buffer);
}

}  // namespace modian
