/*
 * Turns the finder page's query items into JSON answers: ink becomes a list of candidate
 * characters, and a radical number becomes that radical's characters grouped by strokes.
 */
#include "app/qt/pages/finder_answers.h"

#include <QUrlQuery>

#include <optional>
#include <string>
#include <string_view>

#include "app/characters/finder_json.h"
#include "app/characters/handwriting.h"
#include "app/characters/ink.h"
#include "app/characters/radical_index.h"

namespace modian {
namespace {

// The most candidates asked of the recogniser.
constexpr std::size_t kCandidates = 10;

QByteArray AsBytes(const std::string& json) {
  return QByteArray(json.data(), static_cast<qsizetype>(json.size()));
}

// Fully decoded, so percent escapes are undone before conversion to UTF-8; a missing item gives
// the empty text.
std::string ItemText(const QUrlQuery& query, const char* key) {
  return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded).toStdString();
}

}  // namespace

QByteArray CandidatesAnswer(const QUrlQuery& query) {
  const std::optional<Ink> ink = ParseInk(ItemText(query, "ink"));
  // Unparsable or missing ink answers an empty JSON list, not an error.
  if (!ink) return "[]";
  return AsBytes(CharacterListJson(RecogniseHandwriting(*ink, kCandidates)));
}

QByteArray RadicalsAnswer() { return AsBytes(RadicalsJson(BundledRadicalIndex().Radicals())); }

QByteArray RadicalCharactersAnswer(const QUrlQuery& query) {
  return AsBytes(StrokeGroupsJson(BundledRadicalIndex().CharactersUnder(ItemText(query, "r"))));
}

}  // namespace modian
