#include "app/qt/screen_fit.h"

#include <algorithm>

namespace modian {

namespace {

// `start` moved back by `over`, but not past `floor` unless it already was.
int MovedBack(int start, int over, int floor) {
  if (over <= 0) return start;
  return std::max(start - over, std::min(start, floor));
}

}  // namespace

QPoint KeptOnScreen(const QRect& window, const QRect& available) {
  return {MovedBack(window.left(), window.right() - available.right(),
                    available.left()),
          MovedBack(window.top(), window.bottom() - available.bottom(),
                    available.top())};
}

}  // namespace modian
