/*
 * A frameless top-level widget whose size only the program sets, and which reports each size
 * change once through onSizeChanged. ResizeByProgram fixes the size, queues it in unreportedSizes_
 * and raises the change itself. resizeEvent then drops the window system's echo of such a size and
 * raises only sizes the program did not set. Minimising or restoring also raises a change, and Esc
 * or a close command runs onClosing.
 */
#include "app/qt/top_level_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "app/qt/program_icon.h"
#include "app/qt/screen_fit.h"

namespace modian {

namespace {

// More than a handler's writes ever leave unreported at once.
constexpr std::size_t kMaxUnreportedSizes = 16;

}  // namespace

TopLevelWindow::TopLevelWindow()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint |
                           Qt::WindowMinimizeButtonHint) {
  setWindowIcon(ProgramIcon());
}

void TopLevelWindow::ResizeByProgram(QSize size) {
  unreportedSizes_.push_back(size);
  // Keeps the queue bounded when echoes never arrive, dropping the oldest size first.
  if (unreportedSizes_.size() > kMaxUnreportedSizes) {
    unreportedSizes_.pop_front();
  }
  const QSize before = this->size();
  // resizeEvent skips any resize event delivered during setFixedSize, because the change is raised
  // once below.
  resizingByProgram_ = true;
  // Fixed: the user cannot resize or maximise the window.
  setFixedSize(size);
  resizingByProgram_ = false;
  // Only growth can push the window past the screen, so a window that shrinks stays where it is.
  if (size.width() > before.width() || size.height() > before.height()) {
    KeepWholeOnScreen();
  }
  RaiseSizeChanged();
}

void TopLevelWindow::KeepWholeOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  const QPoint corner =
      KeptOnScreen(QRect(pos(), size()), screen->availableGeometry());
  if (corner != pos()) move(corner);
}

void TopLevelWindow::RaiseSizeChanged() {
  lastSizeRaised_ = size();
  if (onSizeChanged) onSizeChanged();
}

void TopLevelWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (resizingByProgram_) return;
  const QSize reported = event->size();
  const auto echo = std::find(unreportedSizes_.begin(),
                              unreportedSizes_.end(), reported);
  if (echo != unreportedSizes_.end()) {
    // Erases the match and every older size, taking them as superseded: with A then B queued, a
    // report of B clears both.
    unreportedSizes_.erase(unreportedSizes_.begin(), echo + 1);
    return;
  }
  if (reported == lastSizeRaised_) return;
  RaiseSizeChanged();
}

void TopLevelWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
  const bool isMinimised = windowState() & Qt::WindowMinimized;
  if (wasMinimised != isMinimised) RaiseSizeChanged();
}

void TopLevelWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TopLevelWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (onClosing) onClosing();
}

}  // namespace modian
