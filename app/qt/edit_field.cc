/*
 * Builds the program's one-character edit field: a QLineEdit subclass in a large, bold Kai face,
 * whose input-method pre-edit text is drawn smaller so that it fits, and a validator that limits
 * the text to a number of grapheme clusters. The validator holds a copy of the last accepted text
 * with the selection or caret in it, refreshed from the field's signals. From these it tells an
 * insertion apart from other edits, so that only as much of a typed or pasted run as fits is kept.
 * Refused input calls onRefused, which CreateEditField sets to a beep.
 */
#include "app/qt/edit_field.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextCharFormat>
#include <algorithm>

namespace modian {

namespace {

constexpr int kCharacterPixels = 96;
// The pre-edit text is drawn at most this large, and shrinks down to the
// smallest size to fit the field; a longer one scrolls.
constexpr int kLargestPreeditPixels = 32;
constexpr int kSmallestPreeditPixels = 12;

// Returns the index of the first line break of any kind, or the text's length when there is none,
// so that left() of it keeps the whole text.
qsizetype FirstLineBreak(QStringView text) {
  const auto found = std::find_if(text.begin(), text.end(), [](QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator || c == u'\u0085';
  });
  return found - text.begin();
}

QString Joined(QStringView a, QStringView b, QStringView c) {
  QString joined;
  joined.reserve(a.size() + b.size() + c.size());
  joined.append(a).append(b).append(c);
  return joined;
}

// The pre-edit's advance is measured at 32 pixels; if it is wider than `width`, the size shrinks
// in proportion. An advance of 160 in a width of 100 gives 32 * 100 / 160 = 20 pixels, and an
// advance of 400 would give 8, which is raised to 12.
QTextCharFormat PreeditFormat(const QFont& fieldFont, const QString& preedit,
                              int width) {
  QFont probe = fieldFont;
  probe.setWeight(QFont::Normal);
  probe.setPixelSize(kLargestPreeditPixels);
  const qreal advance = QFontMetricsF(probe).horizontalAdvance(preedit);
  int pixels = kLargestPreeditPixels;
  if (advance > width) {
    pixels =
        std::max(kSmallestPreeditPixels,
                 static_cast<int>(kLargestPreeditPixels * width / advance));
  }
  // Only the size and the weight are marked as set, so merging keeps the field's family and the
  // input method's own underline and colours.
  QFont size;
  size.setPixelSize(pixels);
  size.setWeight(QFont::Normal);
  QTextCharFormat format;
  format.setFont(size, QTextCharFormat::FontPropertiesSpecifiedOnly);
  return format;
}

}  // namespace

// Counts user-perceived characters: each grapheme boundary after the start adds one, so a letter
// with combining marks counts once. Empty text gives 0.
qsizetype CountCharacters(QStringView text) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text.toString());
  qsizetype count = 0;
  while (graphemes.toNextBoundary() > 0) ++count;
  return count;
}

// Tries ever longer grapheme-whole prefixes of the inserted text's first line and stops at the
// first that takes the whole text over `limit`. With limit 1, empty kept text and 永我 inserted, 永
// fits and 永我 does not, so 永 is returned. Everything from the first line break on is dropped.
QString FittingPart(QStringView kept, qsizetype at, QStringView inserted,
                    qsizetype limit) {
  const QString line = inserted.left(FirstLineBreak(inserted)).toString();
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, line);
  qsizetype fits = 0;
  for (qsizetype end = graphemes.toNextBoundary(); end > 0;
       end = graphemes.toNextBoundary()) {
    // Each try counts the whole joined text, because a grapheme can join across the insertion
    // point, as a combining mark does with the kept letter before it.
    const QString result =
        Joined(kept.left(at), QStringView(line).left(end), kept.mid(at));
    if (CountCharacters(result) > limit) break;
    fits = end;
  }
  return line.left(fits);
}

CharacterLimitValidator::CharacterLimitValidator(QLineEdit& field,
                                                 qsizetype limit)
    : QValidator(&field), field_(field), limit_(limit) {
  // Starting from the field's current text and caret means that a first edit is already measured
  // against what is kept.
  text_ = field.text();
  RememberCaret();
  connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) {
    text_ = text;
    RememberCaret();
  });
  // Within a change the field may report its caret before the new text has
  // been validated; the caret counts only while the text is the one known.
  const auto caretMoved = [this] {
    if (field_.text() == text_) RememberCaret();
  };
  connect(&field, &QLineEdit::selectionChanged, this, caretMoved);
  connect(&field, &QLineEdit::cursorPositionChanged, this, caretMoved);
}

void CharacterLimitValidator::RememberCaret() {
  // A selection is what the next insertion replaces; without one, the caret stands for a
  // zero-length replacement at its position.
  if (field_.hasSelectedText()) {
    replacedStart_ = field_.selectionStart();
    replacedLength_ = field_.selectionLength();
  } else {
    replacedStart_ = field_.cursorPosition();
    replacedLength_ = 0;
  }
}

QValidator::State CharacterLimitValidator::validate(QString& input,
                                                    int& position) const {
  // Whatever is inserted replaces the selection, or goes in at the caret.
  QString kept = text_;
  // kept is the text without the remembered selection; at is clamped in case the remembered start
  // lies past the end of kept.
  kept.remove(replacedStart_, replacedLength_);
  const qsizetype at = std::min<qsizetype>(replacedStart_, kept.size());
  const QStringView before = QStringView(kept).left(at);
  const QStringView after = QStringView(kept).mid(at);
  // Input counts as an insertion only when it is longer than kept and keeps the text on both sides
  // of the insertion point. With text "ab", caret 1 and input "axb", "x" is inserted. Any other
  // edit is judged whole against the limit.
  const bool isInsertion = input.size() > kept.size() &&
                           input.startsWith(before) && input.endsWith(after);
  if (!isInsertion) {
    return CountCharacters(input) <= limit_ ? Acceptable : Invalid;
  }
  const QStringView inserted =
      QStringView(input).mid(at, input.size() - kept.size());
  const QString fitting = FittingPart(kept, at, inserted, limit_);
  // When none of the insertion fits, Invalid leaves the field unchanged, and QLineEdit emits
  // inputRejected, which reaches onRefused.
  if (fitting.isEmpty()) return Invalid;
  // Everything fits and there was no line break, so the input stands as given.
  if (fitting.size() == inserted.size()) return Acceptable;
  // Only part fits: the input is cut down to that part, and the caret is placed right after it.
  input = Joined(before, fitting, after);
  position = static_cast<int>(at + fitting.size());
  return Acceptable;
}

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::inputRejected, this, [this] {
    if (onRefused) onRefused();
  });
}

void EditField::inputMethodEvent(QInputMethodEvent* event) {
  const QString preedit = event->preeditString();
  // Only non-empty pre-edit text is restyled; an event that just commits or clears the pre-edit
  // goes through unchanged.
  if (preedit.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  const QTextCharFormat small =
      PreeditFormat(font(), preedit, contentsRect().width() - 12);
  // A small-size format over the whole pre-edit comes first. Each format the input method sends is
  // merged with the small size and appended, so its styling stays while the size stays small.
  QList<QInputMethodEvent::Attribute> attributes = {
      {QInputMethodEvent::TextFormat, 0, static_cast<int>(preedit.size()),
       small}};
  for (QInputMethodEvent::Attribute attribute : event->attributes()) {
    if (attribute.type == QInputMethodEvent::TextFormat) {
      QTextCharFormat format =
          qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
      format.merge(small);
      attribute.value = QVariant::fromValue<QTextFormat>(format);
    }
    attributes.append(attribute);
  }
  // The rebuilt event carries over the commit string and its replacement range, so a commit that
  // arrives together with new pre-edit text is not lost.
  QInputMethodEvent shown(preedit, attributes);
  shown.setCommitString(event->commitString(), event->replacementStart(),
                        event->replacementLength());
  QLineEdit::inputMethodEvent(&shown);
  // The accepted flag is copied back, so the input method sees whether the field took the event.
  event->setAccepted(shown.isAccepted());
}

EditField* CreateEditField(QWidget* parent) {
  auto* field = new EditField(parent);
  field->onRefused = &QApplication::beep;
  // Limit 1: the field holds at most one grapheme as CountCharacters counts it. The validator is
  // parented to the field.
  field->setValidator(new CharacterLimitValidator(*field, 1));
  field->setAlignment(Qt::AlignCenter);
  field->setFrame(true);

  QFont font;
  // "楷体" where the system has it; otherwise another Kai face.
  font.setFamilies({QStringLiteral("楷体"), QStringLiteral("KaiTi"),
                    QStringLiteral("SimKai"), QStringLiteral("AR PL UKai CN"),
                    QStringLiteral("AR PL KaitiM GB"),
                    QStringLiteral("AR PL UKai TW")});
  font.setPixelSize(kCharacterPixels);
  font.setWeight(QFont::Bold);
  field->setFont(font);

  QPalette colours = field->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Text, Qt::black);
  // While the window is inactive the highlight is white with black text, the same as the base, so
  // a selection does not show.
  colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
  field->setPalette(colours);
  return field;
}

}  // namespace modian
