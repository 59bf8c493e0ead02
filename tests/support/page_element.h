// The elements of a page shown in a web view, found and pressed as a child
// would: scrolled into sight, then clicked with the X pointer.
#pragma once

#include <QRect>
#include <QString>

class QWebEngineView;

namespace modian::test {

// Where the first element that the CSS `selector` finds in `view`'s page
// lies, in the view's pixels, once scrolled into sight; empty when there is
// none or it is not shown.
QRect ElementPlace(QWebEngineView& view, const QString& selector);

// A left click with the X pointer in the middle of that element; false when
// there is none, it is not shown, or xdotool failed.
bool ClickElement(QWebEngineView& view, const QString& selector);

}  // namespace modian::test
