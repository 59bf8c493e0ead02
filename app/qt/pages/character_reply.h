// Answers the offline pages' questions about one character from the data
// compiled into the program.
#pragma once

#include <QString>

class QWebEngineUrlRequestJob;

namespace modian {

// Answers `job` with the JSON entry of `character`, or with "null" when it is
// not one character the data knows.
void ReplyWithCharacter(const QString& character, QWebEngineUrlRequestJob* job);

}  // namespace modian
