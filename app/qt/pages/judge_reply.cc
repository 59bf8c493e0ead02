/*
 * Judges one stroke drawn by the child against the character's stroke medians and answers with the
 * verdict and a rounded offset as JSON. Any missing or malformed query item gives the unlike
 * verdict with a zero offset, so the page always receives a well-formed answer.
 */
#include "app/qt/pages/judge_reply.h"

#include <QWebEngineUrlRequestJob>

#include <cmath>
#include <optional>
#include <string_view>

#include "app/characters/ink.h"
#include "app/characters/stroke_judge.h"
#include "app/characters/stroke_medians.h"
#include "app/qt/pages/json_reply.h"

namespace modian {
namespace {

// Writes {"verdict":"<name>","offset":[x,y]} by hand, each coordinate rounded to the nearest
// integer: an offset of (2.6, -1.4) writes [3,-1].
QByteArray Answer(const StrokeJudgement& judgement) {
  const std::string_view name = VerdictName(judgement.verdict);
  return QByteArray("{\"verdict\":\"") +
         QByteArray(name.data(), static_cast<qsizetype>(name.size())) + "\",\"offset\":[" +
         QByteArray::number(qRound(judgement.offset.x)) + "," +
         QByteArray::number(qRound(judgement.offset.y)) + "]}";
}

// The answer for anything that cannot be judged.
const StrokeJudgement kUnlike{StrokeVerdict::kUnlike, {0, 0}};

// "x,y" as a point; none when it is not two finite numbers.
std::optional<InkPoint> ShiftFrom(const QString& text) {
  // "12.5,-3" gives (12.5, -3); "1,2,3" or "1;2" does not split into two parts and gives none.
  const QStringList parts = text.split(QLatin1Char(','));
  if (parts.size() != 2) return std::nullopt;
  bool xOk = false;
  bool yOk = false;
  const float x = parts[0].toFloat(&xOk);
  const float y = parts[1].toFloat(&yOk);
  // Infinite or NaN values are refused as well as unparsable ones.
  if (!xOk || !yOk || !std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
  return InkPoint{x, y};
}

}  // namespace

QByteArray JudgementFor(const QUrlQuery& query) {
  const QList<uint> character =
      query.queryItemValue(QStringLiteral("c"), QUrl::FullyDecoded).toUcs4();
  bool isNumber = false;
  const int stroke = query.queryItemValue(QStringLiteral("stroke"), QUrl::FullyDecoded).toInt(&isNumber);
  const QByteArray inkText = query.queryItemValue(QStringLiteral("ink"), QUrl::FullyDecoded).toLatin1();
  // The character must be exactly one code point and the stroke a non-negative number; a stroke
  // index past the character's last stroke is not checked here.
  if (character.size() != 1 || !isNumber || stroke < 0) return Answer(kUnlike);
  const std::optional<Ink> ink = ParseInk(
      std::string_view(inkText.constData(), static_cast<std::size_t>(inkText.size())));
  // The ink must hold exactly one stroke, the one being judged.
  if (!ink || ink->size() != 1) return Answer(kUnlike);
  const QString shiftText = query.queryItemValue(QStringLiteral("shift"), QUrl::FullyDecoded);
  // A missing or empty shift means no shift; a present but malformed one is refused.
  const std::optional<InkPoint> shift =
      shiftText.isEmpty() ? InkPoint{0, 0} : ShiftFrom(shiftText);
  if (!shift) return Answer(kUnlike);
  return Answer(JudgeStroke(StrokeMedians(character.front()), static_cast<std::size_t>(stroke),
                            ink->front(), *shift));
}

// The query is read from the request's own URL.
void ReplyWithJudgement(QWebEngineUrlRequestJob* job) {
  ReplyWithJson(JudgementFor(QUrlQuery(job->requestUrl())), job);
}

}  // namespace modian
