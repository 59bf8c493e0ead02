// The X pointer, driven with xdotool as a user moves it, for the tests of a
// window shown by the test program itself: Qt's events go on while xdotool
// works, so the window sees each move as it comes.
#pragma once

#include <QPoint>
#include <vector>

namespace modian::test {

// Presses the left button at the first of `screenPoints`, moves through the
// others and releases it at the last; true when xdotool did all of it.
bool DragThrough(const std::vector<QPoint>& screenPoints);

// Presses the left button at the first of `screenPoints` and moves through
// the others, holding it; true when xdotool did all of it.
bool PressThrough(const std::vector<QPoint>& screenPoints);

// A left click at `screenPoint`; true when xdotool did it.
bool ClickAt(QPoint screenPoint);

}  // namespace modian::test
