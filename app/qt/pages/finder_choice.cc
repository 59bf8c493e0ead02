/*
 * Recognises the finder's choice address and takes out the chosen character, accepting it only as
 * one printable code point that is not a space.
 */
#include "app/qt/pages/finder_choice.h"

#include <QChar>
#include <QUrlQuery>

#include "app/qt/pages/page_scheme.h"

namespace modian {

bool IsChoiceUrl(const QUrl& url) {
  return IsPageUrl(url) && url.path() == QLatin1String("/choose");
}

std::optional<QString> ChosenCharacter(const QUrl& url) {
  if (!IsChoiceUrl(url)) return std::nullopt;
  const QString character =
      QUrlQuery(url).queryItemValue(QStringLiteral("c"), QUrl::FullyDecoded);
  // Counted in code points, so a character outside the Basic Multilingual Plane, two UTF-16 units,
  // still counts as one.
  const QList<uint> codePoints = character.toUcs4();
  if (codePoints.size() != 1 || !QChar::isPrint(codePoints.front()) ||
      QChar::isSpace(codePoints.front()) || codePoints.front() == QChar::ReplacementCharacter) {
    return std::nullopt;
  }
  return character;
}

}  // namespace modian
