// The one-character edit field: what it keeps of a typed, pasted or
// input-method insertion, when it refuses one, and how the input method's
// pre-edit text shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "app/qt/edit_field.h"

namespace modian::test {
namespace {

// Counts grapheme clusters rather than UTF-16 units. U+20000 is two units and one character, e
// with U+0301 is one character, and each unpaired surrogate counts as one.
TEST(CountCharactersTest, CountsWhatTheUserSeesAsOneCharacter) {
  struct Case {
    const char16_t* text;
    qsizetype want;
  };
  const Case cases[] = {
      {u"", 0},
      {u"春", 1},
      {u"a", 1},
      {u"\U00020000", 1},  // two UTF-16 units
      {u"e\u0301", 1},     // a letter and its combining mark
      {u"春a", 2},
      {u"\U00020000a", 2},
      {u"\xD840\xD840", 2},  // unpaired surrogates
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(CountCharacters(text), c.want) << text.toStdString();
  }
}

// These are the three ways text reaches the field: a key press, the clipboard and an input
// method's commit.
enum class Action { kType, kPaste, kCommit };

struct InsertCase {
  const char* name;
  const char16_t* text;
  // The selection before the insertion; without one, the caret at `caret`.
  int selectionStart;
  int selectionLength;
  int caret;
  Action action;
  const char16_t* inserted;
  const char16_t* want;
  // Whether onRefused is expected to fire exactly once.
  bool refused;
};

// Lets gtest print a failing case by its name instead of the struct's bytes.
void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.name; }

class EditFieldInsertTest : public testing::TestWithParam<InsertCase> {};

// A key press with Qt::Key_unknown and the text inserts it as typed characters, not as a shortcut.
// Pasting goes through the system clipboard. A commit-only input method event acts like choosing a
// candidate.
void Insert(QLineEdit& field, Action action, const QString& text) {
  switch (action) {
    case Action::kType: {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(&field, &press);
      return;
    }
    case Action::kPaste:
      QGuiApplication::clipboard()->setText(text);
      field.paste();
      return;
    case Action::kCommit: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(&field, &commit);
      return;
    }
  }
}

TEST_P(EditFieldInsertTest, KeepsWhatFitsOfAnInsertion) {
  const InsertCase& c = GetParam();
  // There is no parent, so the unique_ptr alone owns the field.
  auto field = std::unique_ptr<EditField>(CreateEditField(nullptr));
  int refusals = 0;
  field->onRefused = [&] { ++refusals; };
  field->setText(QString::fromUtf16(c.text));
  // Shown and focused so that key and input-method events reach it as they would in the window.
  field->show();
  field->setFocus();
  // A zero selectionLength means no selection, and the caret is placed instead.
  if (c.selectionLength > 0) {
    field->setSelection(c.selectionStart, c.selectionLength);
  } else {
    field->setCursorPosition(c.caret);
  }

  Insert(*field, c.action, QString::fromUtf16(c.inserted));

  EXPECT_EQ(field->text(), QString::fromUtf16(c.want));
  EXPECT_EQ(refusals, c.refused ? 1 : 0);
}

// kNone marks a zero selection length in the table. Only the first character of the first line of
// an insertion is kept: "月\r\n天" gives 月, and " 月" keeps the space. A full field refuses and stays
// unchanged. A selection is replaced: 春 selected and 天地 pasted gives 天. An empty first line keeps
// nothing and counts as a refusal.
constexpr int kNone = 0;

// clang-format off
const InsertCase kInsertCases[] = {
    // name                        text    sel. len caret action            inserted        want      refused
    {"InputMethodCommitsTwo",      u"",    0, kNone, 0, Action::kCommit, u"春天",          u"春",     false},
    {"PastesTwo",                  u"",    0, kNone, 0, Action::kPaste,  u"春天",          u"春",     false},
    {"PasteStopsAtLineFeed",       u"",    0, kNone, 0, Action::kPaste,  u"月\n",          u"月",     false},
    {"PasteStopsAtCarriageReturn", u"",    0, kNone, 0, Action::kPaste,  u"月\r\n天",      u"月",     false},
    {"PasteOfLeadingSpace",        u"",    0, kNone, 0, Action::kPaste,  u" 月",           u" ",      false},
    {"PasteOfEmptyFirstLine",      u"",    0, kNone, 0, Action::kPaste,  u"\n月",          u"",       true},
    {"PasteOutsideBmp",            u"",    0, kNone, 0, Action::kPaste,  u"\U00020000a",   u"\U00020000", false},
    {"PasteWithCombiningMark",     u"",    0, kNone, 0, Action::kPaste,  u"e\u0301x",      u"e\u0301", false},
    {"TypesIntoEmpty",             u"",    0, kNone, 0, Action::kType,   u"月",            u"月",     false},
    {"TypesAfterFull",             u"春",  0, kNone, 1, Action::kType,   u"天",            u"春",     true},
    {"TypesBeforeFull",            u"春",  0, kNone, 0, Action::kType,   u"天",            u"春",     true},
    {"PastesIntoFull",             u"春",  0, kNone, 1, Action::kPaste,  u"天地",          u"春",     true},
    {"CommitsIntoFull",            u"春",  0, kNone, 1, Action::kCommit, u"天地",          u"春",     true},
    {"TypesAfterFullOutsideBmp",   u"\U00020000", 0, kNone, 2, Action::kType, u"a",        u"\U00020000", true},
    {"TypesOverSelection",         u"春",  0, 1,     0, Action::kType,   u"a",             u"a",      false},
    {"PastesOverSelection",        u"春",  0, 1,     0, Action::kPaste,  u"天地",          u"天",     false},
    {"CommitsOverSelection",       u"春",  0, 1,     0, Action::kCommit, u"天地",          u"天",     false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Insertions, EditFieldInsertTest,
                         testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return info.param.name; });

// The columns of `picture` that hold ink (dark pixels) between its rows
// `top` and `bottom`: first and last, or {-1, -1} without any.
std::pair<int, int> InkColumns(const QImage& picture, int top, int bottom) {
  // Scans column by column and stops a column at its first dark pixel (gray below 128). Both
  // results stay -1 when no column holds ink.
  int first = -1;
  int last = -1;
  for (int x = 0; x < picture.width(); ++x) {
    for (int y = top; y < bottom; ++y) {
      if (qGray(picture.pixel(x, y)) < 128) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

TEST(EditFieldPreeditTest, PinyinBeingTypedShowsWhole) {
  auto field = std::unique_ptr<EditField>(CreateEditField(nullptr));
  field->resize(120, 101);
  field->setText(QString());
  field->show();
  field->setFocus();
  // Pre-edit text with no attributes, which is not yet committed, so text() must stay empty.
  QInputMethodEvent typing(QStringLiteral("chuntian"), {});
  QApplication::sendEvent(field.get(), &typing);
  ASSERT_EQ(field->text(), QString());

  // Inside the sunken edge, clear of the caret's rows at the very top and
  // bottom.
  const QImage picture = field->grab().toImage();
  const auto [first, last] = InkColumns(picture, 10, picture.height() - 10);
  ASSERT_GE(first, 0) << "no pre-edit text drawn";
  // Ink more than 4 pixels from the left and ending 5 or more from the right is not clipped by the
  // edge; a span of over 40 pixels shows that the eight letters are drawn at a readable size.
  EXPECT_GT(first, 4);
  EXPECT_LT(last, picture.width() - 5);
  EXPECT_GT(last - first, 40) << "the pre-edit text is not readable";
}

TEST(EditFieldPreeditTest, CommittedCharacterKeepsTheLargeFace) {
  auto field = std::unique_ptr<EditField>(CreateEditField(nullptr));
  field->resize(120, 101);
  field->setText(QString());
  field->show();
  field->setFocus();
  // The pre-edit comes first, and the commit then replaces it with 春, as an input method does.
  QInputMethodEvent typing(QStringLiteral("chun"), {});
  QApplication::sendEvent(field.get(), &typing);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("春"));
  QApplication::sendEvent(field.get(), &commit);
  ASSERT_EQ(field->text(), QStringLiteral("春"));

  const QImage picture = field->grab().toImage();
  const auto [first, last] = InkColumns(picture, 0, picture.height());
  // Rows 0 to the full height are scanned, and the span must exceed 60 of the field's 120 pixels.
  EXPECT_GT(last - first, 60) << "春 is not drawn in the 96-pixel face";
}

}  // namespace
}  // namespace modian::test
