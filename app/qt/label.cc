#include "app/qt/label.h"

#include <QMouseEvent>

namespace modian {

namespace {

// The default GUI font, with Latin faces put first: a CJK face, such as the
// Kai face of a Chinese desktop, draws "×" as a dot of a few pixels. The
// Chinese texts fall through to the default face.
QFont LabelFont(QFont face) {
  QStringList families = {
      QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
      QStringLiteral("Liberation Sans"), QStringLiteral("FreeSans")};
  const QStringList defaults = face.families();
  families += defaults.isEmpty() ? QStringList{face.family()} : defaults;
  face.setFamilies(families);
  return face;
}

}  // namespace

Label::Label(QWidget* parent) : QLabel(parent) {
  setFont(LabelFont(font()));
  setAttribute(Qt::WA_TranslucentBackground);
  QPalette colours = palette();
  colours.setColor(QPalette::WindowText, Qt::white);
  setPalette(colours);
  setTextFormat(Qt::PlainText);
}

void Label::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !onLeftButtonPressed) return;
  int keys = 0;
  if (event->modifiers() & Qt::ControlModifier) keys |= 1;
  if (event->modifiers() & Qt::ShiftModifier) keys |= 2;
  if (event->modifiers() & Qt::AltModifier) keys |= 4;
  const QPoint at = event->position().toPoint();
  onLeftButtonPressed(at.x(), at.y(), keys);
}

void Label::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void Label::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

}  // namespace modian
