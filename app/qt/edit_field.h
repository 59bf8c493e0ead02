// The one-character edit field.
#pragma once

#include <QLineEdit>
#include <QValidator>
#include <functional>

namespace modian {

// The number of user-perceived characters in `text`: a character outside the
// Basic Multilingual Plane (two UTF-16 units), or a letter with its combining
// marks, counts as one. 0 for the empty text.
qsizetype CountCharacters(QStringView text);

// What a field holding at most `limit` characters keeps of `inserted`, typed
// or pasted at `at` into `kept` (its text with any selection taken out):
// `inserted` up to its first line break, cut to the whole characters that
// still fit. Empty when none fits.
QString FittingPart(QStringView kept, qsizetype at, QStringView inserted,
                    qsizetype limit);

// Holds `field` to `limit` characters as the platform's edit field does: an
// insertion, whichever way it comes (keys, paste, drop, input method), is
// cut to what fits, and one of which nothing fits is refused (Invalid).
class CharacterLimitValidator : public QValidator {
 public:
  CharacterLimitValidator(QLineEdit& field, qsizetype limit);
  State validate(QString& input, int& position) const override;

 private:
  void RememberCaret();

  QLineEdit& field_;
  const qsizetype limit_;
  // The field as it was before the change being validated: its text, and
  // the selection or caret where an insertion goes in.
  QString text_;
  int replacedStart_ = 0;
  int replacedLength_ = 0;
};

class EditField : public QLineEdit {
 public:
  explicit EditField(QWidget* parent);

  // Runs when an insertion is refused, so that the child notices.
  std::function<void()> onRefused;

 protected:
  // The pre-edit text of the input method (the pinyin being typed) is drawn
  // small enough to show whole, not in the field's large face.
  void inputMethodEvent(QInputMethodEvent* event) override;
};

// Large, bold Kai characters, centred, at most one of them; the selection
// shows only while the field has the focus. A refused insertion beeps.
EditField* CreateEditField(QWidget* parent);

}  // namespace modian
