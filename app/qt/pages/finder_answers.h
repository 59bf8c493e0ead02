// The 查字 page's questions to the program, answered as JSON from the data
// compiled in: the candidates for the ink on its pad, the radicals, and a
// radical's characters. The recogniser and the radical index are built on
// the first question that needs them.
#pragma once

#include <QByteArray>

class QUrlQuery;

namespace modian {

// The characters that the ink in the "ink" item of `query` looks most like,
// best first, at most 10, as a JSON list; "[]" for no ink, and for ink that
// is malformed or over the limits of ParseInk (app/characters/ink.h).
QByteArray CandidatesAnswer(const QUrlQuery& query);

// Every radical of the index, as RadicalsJson writes them.
QByteArray RadicalsAnswer();

// The characters under the radical numbered in the "r" item of `query`
// ("85", "149'"), as StrokeGroupsJson writes them; "[]" for a number the
// index does not hold.
QByteArray RadicalCharactersAnswer(const QUrlQuery& query);

}  // namespace modian
