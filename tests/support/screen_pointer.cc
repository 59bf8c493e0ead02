/*
 * Builds xdotool argument lists for pointer moves, presses and clicks, and runs each list as one
 * xdotool process. PressThrough, DragThrough and ClickAt pass their lists to RunXdotool, which
 * reports success only for a normal exit with code 0.
 */
#include "tests/support/screen_pointer.h"

#include <QProcess>
#include <QStringList>

#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;

bool RunXdotool(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), arguments);
  if (!xdotool.waitForStarted(5'000)) return false;
  // It waits through WaitFor rather than blocking in waitForFinished, so the test program's Qt
  // events keep running and its window sees each move while xdotool makes it.
  WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 30s, 2ms);
  // xdotool is killed and counted as failed when it is still running after 30 seconds.
  if (xdotool.state() != QProcess::NotRunning) {
    xdotool.kill();
    xdotool.waitForFinished();
    return false;
  }
  return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList MoveTo(QPoint point) {
  return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())};
}

// Needs at least one point, since it reads front(). Both callers return false on an empty list
// before calling it.
QStringList PressingThrough(const std::vector<QPoint>& screenPoints) {
  QStringList arguments = MoveTo(screenPoints.front());
  arguments << QStringLiteral("mousedown") << QStringLiteral("1");
  for (std::size_t k = 1; k < screenPoints.size(); ++k) {
    // A moment between moves, as a hand takes, so that no move is lost.
    arguments << MoveTo(screenPoints[k]) << QStringLiteral("sleep") << QStringLiteral("0.01");
  }
  return arguments;
}

}  // namespace

bool PressThrough(const std::vector<QPoint>& screenPoints) {
  return !screenPoints.empty() && RunXdotool(PressingThrough(screenPoints));
}

bool DragThrough(const std::vector<QPoint>& screenPoints) {
  return !screenPoints.empty() &&
         RunXdotool(PressingThrough(screenPoints) << QStringLiteral("mouseup") << QStringLiteral("1"));
}

bool ClickAt(QPoint screenPoint) {
  return RunXdotool(MoveTo(screenPoint) << QStringLiteral("click") << QStringLiteral("1"));
}

}  // namespace modian::test
