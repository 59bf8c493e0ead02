// Plays Flash ".swf" addresses in an HTML view: the player page runs the
// Ruffle emulator, and the page, the emulator and the fetched ".swf" file all
// reach the view as the program's own pages.
#pragma once

#include <QByteArray>
#include <QUrl>

namespace modian {

// Where the player page asks for the file it plays, with its own query, so
// that the file comes from the page's origin and no CORS header is needed
// from the site.
inline constexpr char kSwfFilePath[] = "/swf";

// The URL a view loads for `address`, its UTF-8 bytes as written: for an
// http or https address whose path ends in ".swf" (any case), the player page
// that plays that address as written; any other address, the empty one
// included, as QUrl reads it. A ".swf" address is from then on, for the rest
// of the run, one that the player's file route fetches.
QUrl PageUrlFor(QByteArrayView address);

// The player page, playing nothing yet.
QUrl PlayerPageUrl();

// Whether `url` is the player page, whatever it plays.
bool IsPlayerPageUrl(const QUrl& url);

// The address, as written, that the player page or the page's request for
// its file plays, when PageUrlFor has made a player page for it; empty for
// any other URL, and for an address the program never gave the player.
QByteArray AddressPlayedBy(const QUrl& url);

}  // namespace modian
