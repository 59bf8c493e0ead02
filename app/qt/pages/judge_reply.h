// Answers the practice square's question: is the stroke the child wrote the
// one the character asks for next?
#pragma once

#include <QByteArray>
#include <QUrlQuery>

class QWebEngineUrlRequestJob;

namespace modian {

// The JSON answer {"verdict":"accepted","offset":[dx,dy]} (or another of
// VerdictName's words, and the stroke's mean offset from the data) for the
// query "c=<character>&stroke=<index from 0>&ink=<x,y,x,y,...>[&shift=x,y]":
// one stroke, ink as ParseInk reads it, the shift as JudgeStroke takes it.
// "unlike" for anything else: a character without stroke data, an index
// that is not a number of its strokes, ink that is not one well-formed
// stroke within the limits, a shift that is not two numbers.
QByteArray JudgementFor(const QUrlQuery& query);

// Answers `job` with JudgementFor its URL's query.
void ReplyWithJudgement(QWebEngineUrlRequestJob* job);

}  // namespace modian
