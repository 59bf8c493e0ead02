// The program's own pages (the Flash player, the offline pages, the practice,
// the 查字 page) and what they ask of the program, served to the views under
// the "modian" URL scheme from files compiled into the program.
#pragma once

#include <QString>
#include <QUrl>

class QWebEngineProfile;

namespace modian {

// Registers the pages' URL scheme. Call once, before QApplication exists.
void RegisterPageScheme();

// Serves the pages' scheme to every view of `profile`. Call once per
// profile, after QApplication exists; the handler lives as long as the profile.
void InstallPages(QWebEngineProfile& profile);

// The URL of the page file at `path` ("/strokes.html"…).
QUrl PageFileUrl(const QString& path);

// Whether `url` is one of the program's own pages or files.
bool IsPageUrl(const QUrl& url);

// Whether the scheme answers a request started by `initiator`, as
// QWebEngineUrlRequestJob::initiator() gives it: true for no URL at all (a
// navigation the program itself gave a view) and for the origin of the
// program's own pages; false for any other origin, the opaque one ("null")
// included.
bool AnswersInitiator(const QUrl& initiator);

}  // namespace modian
