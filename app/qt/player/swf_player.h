// Plays Flash ".swf" addresses in an HTML view: a local player page runs the
// Ruffle emulator, and the page, the emulator and the fetched ".swf" file all
// reach the view through the "modian-player" URL scheme.
#pragma once

#include <QByteArray>
#include <QUrl>

class QWebEngineProfile;

namespace modian {

// Registers the player's URL scheme. Call once, before QApplication exists.
void RegisterSwfPlayerScheme();

// Serves the player's scheme to every view of `profile`. Call once per
// profile, after QApplication exists; the handler lives as long as the profile.
void InstallSwfPlayer(QWebEngineProfile& profile);

// The URL a view loads for `address`, its UTF-8 bytes as written: for an
// http or https address whose path ends in ".swf" (any case), the player page
// that plays that address as written; any other address, the empty one
// included, as QUrl reads it.
QUrl PageUrlFor(QByteArrayView address);

// The URL of the player's own file at `path` ("/strokes.html"…).
QUrl PlayerFileUrl(const QString& path);

// Whether `url` is the player page, whatever it plays.
bool IsPlayerPageUrl(const QUrl& url);

// The address, as written, that the player page or the page's request for
// its file plays; empty for any other URL.
QByteArray AddressPlayedBy(const QUrl& url);

}  // namespace modian
