/*
 * Finds the character in the compiled-in data by its UTF-8 bytes and answers the job with that
 * entry's JSON, or with the JSON text null when nothing is found.
 */
#include "app/qt/pages/character_reply.h"

#include <QByteArray>

#include <optional>
#include <string>

#include "app/characters/characters.h"
#include "app/qt/pages/json_reply.h"

namespace modian {

void ReplyWithCharacter(const QString& character, QWebEngineUrlRequestJob* job) {
  const QByteArray utf8 = character.toUtf8();
  const std::optional<CharacterEntry> entry = FindCharacter(
      std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  const std::string json = entry ? CharacterJson(*entry) : std::string("null");
  ReplyWithJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), job);
}

}  // namespace modian
