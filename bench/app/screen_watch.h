// For the benchmarks of the program's window: the window itself, and a
// watch on a part of the X screen from a thread and X connection of its own,
// so that the watch does not hold up the window's thread.
#pragma once

#include <QColor>
#include <QRect>
#include <functional>

namespace modian {
class QtToolkit;
}

namespace modian::bench {

// Whether a pixel is what is watched for.
using PixelTest = std::function<bool(QColor)>;

// Starts `begin`, runs the event loop, and gives the milliseconds until some
// pixel of `globalArea` passes `wanted`, or -1 after 20 s.
double MillisecondsUntil(const QRect& globalArea, const PixelTest& wanted,
                         const std::function<void()>& begin);

// Releases the left button of the X pointer at once, as a hand lifting the
// pen, through the XTEST extension from this process.
void ReleasePointerNow();

// Ink: pixels with little green, such as black and red strokes.
bool IsInk(QColor pixel);

// Runs the event loop for `milliseconds`.
void Idle(int milliseconds);

// Starts the program's window as the program does, runs the benchmarks
// given on the command line against it, and ends it; gives the exit code.
int RunInWindow(int argc, char** argv);

// RunInWindow with the sites' three hosts refused on loopback, as without
// the internet.
int RunInWindowWithoutSites(int argc, char** argv);

// The running window's toolkit, while RunInWindow runs.
QtToolkit& Window();

}  // namespace modian::bench
