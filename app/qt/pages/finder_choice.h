// The character the child chose on the 查字 page. The page navigates to
// "modian://pages/choose?c=" and the character; its view takes that
// navigation as the choice instead of loading anything.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace modian {

// Whether `url` is the choice address, whatever it chooses.
bool IsChoiceUrl(const QUrl& url);

// The character that `url` chooses: its "c" item when that is exactly one
// printable character (one code point, no space); nullopt for anything else,
// and for a URL that is not the choice address.
std::optional<QString> ChosenCharacter(const QUrl& url);

}  // namespace modian
