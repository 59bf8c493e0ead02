// The pages that show a character from the program's own data when a site
// cannot be had, served as the program's own pages beside the player.
#pragma once

#include <QRect>
#include <QString>
#include <QUrl>

namespace modian {

// Which panel a page stands in for; each lays itself out for that panel.
enum class OfflinePage {
  kAnimation,   // the stroke order, looping, with a replay button
  kPicture,     // the stroke order, looping, for a view that takes no clicks
  kDictionary,  // the dictionary entry with its stroke order
};

// The page for `character` (UTF-16, any length; the page says when it is not
// one character it knows), laid out in `shownArea`, the part of the view the
// window shows, in page pixels. An empty area lets the page use the whole view.
QUrl OfflinePageUrl(OfflinePage page, const QString& character,
                    const QRect& shownArea);

// `pageUrl` with the character and shown area added to its query, for the
// player page, which falls back on the stroke order by itself.
QUrl WithCharacter(QUrl pageUrl, const QString& character,
                   const QRect& shownArea);

}  // namespace modian
