// The 生字本 in the program's window on the X display, each test with a book
// of its own: a lesson added, 写一写 kept from the animation panel, a
// character's history and its look-up, a review, and a damaged file.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/characters/stroke_medians.h"
#include "app/handlers.h"
#include "tests/support/page_element.h"
#include "tests/support/player_view.h"
#include "tests/support/practice_window.h"
#include "tests/support/temporary_data_home.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using namespace std::chrono_literals;
using enum Control;

class StudyTest : public PracticeWindowTest {
 protected:
  void OpenBook() {
    OnStudyLabelPressed(0, 0, 0);
    view_ = View(超文本浏览框5);
    ASSERT_NE(view_, nullptr);
    // The page is loaded anew each time the panel opens.
    ASSERT_TRUE(WaitFor([&] { return State().state == "book"; }, 20s)) << State().state.toStdString();
  }

  // The tiles as "character:state" and a "!" for a due one, in their order.
  QString Tiles() {
    return Run("[...document.querySelectorAll('.tile')].map((tile) => tile.dataset.studyCharacter + ':' +"
               " tile.dataset.studyState + ('due' in tile.dataset ? '!' : '')).join(' ')");
  }

  void AddLesson(const QString& text) {
    const QString before = Run("document.getElementById('study-message').textContent");
    // The text as a JavaScript string, whatever it holds.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact));
    Run(QStringLiteral("document.getElementById('study-add').value = %1[0]; 1").arg(quoted));
    Press("#add-form button");
    ASSERT_TRUE(WaitFor([&] { return Run("document.getElementById('study-message').textContent") != before; },
                        10s));
  }

  void WriteAll(char32_t character) {
    for (const Median& median : StrokeMedians(character)) Write(median);
  }

  const TemporaryDataHome dataHome_;
};

TEST_F(StudyTest, AddsALessonAndSaysWhatItDidNot) {
  OpenBook();
  EXPECT_EQ(Tiles(), "");
  AddLesson(QStringLiteral("春夏 秋冬,abc齉春"));
  EXPECT_EQ(Tiles(), "春:new! 夏:new! 秋:new! 冬:new!") << "new ones are due at once, in the lesson's order";
  const QString said = Run("document.getElementById('study-message').textContent");
  EXPECT_TRUE(said.contains(QStringLiteral("加入了：春夏秋冬"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("没有笔顺，没有加入：齉"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("不是汉字，没有加入：,abc。"))) << said.toStdString();
  AddLesson(QStringLiteral("春风"));
  const QString again = Run("document.getElementById('study-message').textContent");
  EXPECT_TRUE(again.contains(QStringLiteral("已经在生字本里：春"))) << again.toStdString();
  EXPECT_TRUE(Tiles().endsWith(QStringLiteral("冬:new! 风:new!"))) << Tiles().toStdString();
  EXPECT_EQ(Run("document.getElementById('review').textContent"), QStringLiteral("复习（5）"));
  EXPECT_EQ(Run("document.getElementById('study-problem').hidden"), "true");
}

// 写一写 in the animation panel puts the character into the book with the
// child's ink; its history shows it, and "查这个字" types it into the field.
TEST_F(StudyTest, APracticeIsKeptWithItsInk) {
  OpenAnimation(QStringLiteral("十"));
  StartPractice();
  WriteAll(U'十');
  ASSERT_TRUE(WaitFor([&] { return State().state == "practice-done"; }, 5s));
  OnAnimationPanelClosed();

  OpenBook();
  ASSERT_TRUE(WaitFor([&] { return Tiles() == QStringLiteral("十:learning!"); }, 5s)) << Tiles().toStdString();
  Press(".tile");
  ASSERT_TRUE(WaitFor([&] { return State().state == "history"; }, 10s));
  EXPECT_EQ(Run("document.querySelectorAll('#writings .writing').length"), "1");
  EXPECT_EQ(Run("document.querySelectorAll('#writings .writing polyline').length"), "2")
      << "the two strokes as the child wrote them";
  EXPECT_TRUE(Run("document.querySelector('#writings figcaption').textContent").contains(QStringLiteral("描红")));

  Field()->setText(QStringLiteral("春"));
  Press(".look-up");
  EXPECT_TRUE(WaitFor([&] { return Field()->text() == QStringLiteral("十"); }, 10s));
  EXPECT_FALSE(View(超文本浏览框5)->isVisible());
}

// 复习: 看拼音写字 without the outline, judged stroke by stroke; done, the
// character is no longer due.
TEST_F(StudyTest, AReviewAsksByPinyinAndSchedulesTheNext) {
  OpenBook();
  AddLesson(QStringLiteral("十"));
  ASSERT_EQ(Tiles(), "十:new!");
  Press("#review");
  ASSERT_TRUE(WaitFor([&] { return State().state == "review" && !Place("#practice").isEmpty(); }, 10s));
  EXPECT_TRUE(Run("document.getElementById('review-prompt').textContent").contains(QStringLiteral("shí")));
  EXPECT_EQ(Run("document.getElementById('practice').dataset.outline"), "hidden");
  FindSquare(QStringLiteral("review"));
  WriteAll(U'十');
  EXPECT_EQ(State().state, "review");
  EXPECT_EQ(State().strokes, 2);
  ASSERT_TRUE(WaitFor([&] { return !Place(".next").isEmpty(); }, 5s));
  Press(".next");
  ASSERT_TRUE(WaitFor([&] { return State().state == "review-done"; }, 10s));
  Press(".to-book");
  ASSERT_TRUE(WaitFor([&] { return State().state == "book"; }, 10s));
  EXPECT_EQ(Tiles(), "十:learning") << "reviewed, it is due another day";
  EXPECT_EQ(Run("document.getElementById('review').textContent"), QStringLiteral("复习（0）"));
}

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A damaged file is said, left byte for byte, and 写一写 still works.
TEST_F(StudyTest, ADamagedFileIsSaidAndLeftAsItIs) {
  const std::filesystem::path file = std::filesystem::path(dataHome_.Path()) / "modian" / "study.sqlite3";
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(3000, '\x17') << "not a book";
  const std::string before = Bytes(file);
  OpenBook();
  EXPECT_EQ(Run("document.getElementById('study-problem').hidden"), "false");
  EXPECT_TRUE(Run("document.getElementById('study-problem').textContent").contains(QStringLiteral("坏了")));
  AddLesson(QStringLiteral("春"));
  OnStudyPanelClosed();
  OpenAnimation(QStringLiteral("十"));
  StartPractice();
  WriteAll(U'十');
  EXPECT_TRUE(WaitFor([&] { return State().state == "practice-done"; }, 5s));
  EXPECT_EQ(Bytes(file), before);
}

}  // namespace
}  // namespace modian::test
