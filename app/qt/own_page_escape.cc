/*
 * Closes the window on an unmodified Esc sent to its native window, when the keyboard focus lies
 * inside an HtmlView of that window whose engine shows one of the program's own pages. The filter
 * is installed on the whole application, so it sees every object's events and lets all others
 * through by returning false.
 */
#include "app/qt/own_page_escape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWebEngineView>
#include <QWidget>
#include <QWindow>

#include "app/qt/html_view.h"
#include "app/qt/pages/page_scheme.h"

namespace modian {

namespace {

// The view of the window that holds `widget`; nullptr when there is none.
const HtmlView* ViewHolding(const QWidget* widget) {
  // Walks up the parents, since the focus may be on a widget nested inside the view rather than on
  // the view itself.
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const auto* view = dynamic_cast<const HtmlView*>(widget)) return view;
  }
  return nullptr;
}

}  // namespace

OwnPageEscape::OwnPageEscape(QWidget& window) : QObject(&window), window_(window) {
  QApplication::instance()->installEventFilter(this);
}

bool OwnPageEscape::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != window_.windowHandle()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  const HtmlView* view = ViewHolding(QApplication::focusWidget());
  // Engine() is nullptr until the view's first address, so it is checked before its URL is read.
  if (view == nullptr || !window_.isAncestorOf(view) || view->Engine() == nullptr ||
      !IsPageUrl(view->Engine()->url())) {
    return false;
  }
  window_.close();
  return true;
}

}  // namespace modian
