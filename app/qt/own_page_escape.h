// Esc while a view of the window shows one of the program's own pages and has
// the keyboard. The views' composition keeps the key press from the window
// even though no page of the program's own has a use for it; taken on its
// way in, it closes the window as Esc does anywhere else in it. A site's page
// keeps the keys it handles.
#pragma once

#include <QObject>

class QWidget;

namespace modian {

// Watches the application's key presses for `window` (whose child it becomes)
// as long as the window lives.
class OwnPageEscape : public QObject {
 public:
  explicit OwnPageEscape(QWidget& window);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
};

}  // namespace modian
