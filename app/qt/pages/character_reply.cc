#include "app/qt/pages/character_reply.h"

#include <QBuffer>
#include <QByteArray>
#include <QWebEngineUrlRequestJob>

#include <optional>
#include <string>

#include "app/characters/characters.h"

namespace modian {

void ReplyWithCharacter(const QString& character, QWebEngineUrlRequestJob* job) {
  const QByteArray utf8 = character.toUtf8();
  const std::optional<CharacterEntry> entry = FindCharacter(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  const std::string json = entry ? CharacterJson(*entry) : std::string("null");
  auto* buffer = new QBuffer(job);
  buffer->setData(json.data(), static_cast<qsizetype>(json.size()));
  buffer->open(QIODevice::ReadOnly);
  job->reply("application/json;charset=utf-8", buffer);
}

}  // namespace modian
