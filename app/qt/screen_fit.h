// Keeping a window that the program enlarges whole on the screen.
#pragma once

#include <QPoint>
#include <QRect>

namespace modian {

// The top-left corner for `window` (its outer rectangle) that keeps it whole
// inside `available`: moved up and to the left just as far as it reaches
// past the bottom and right edges, never beyond the top and left edges, and
// never down or to the right. `window`'s own corner when it lies inside.
QPoint KeptOnScreen(const QRect& window, const QRect& available);

}  // namespace modian
