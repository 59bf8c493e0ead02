// A lesson's 生字 as typed or pasted: what the 生字本 takes and what it says.
#include "app/study/lesson_text.h"

#include <gtest/gtest.h>

#include <string>

namespace modian::study {
namespace {

// Stands for the stroke data: the ideographs of the basic block but 齉.
bool HasStrokes(char32_t c) { return c >= 0x4E00 && c <= 0x9FFF && c != U'齉'; }

std::u32string Joined(const std::vector<char32_t>& list) { return {list.begin(), list.end()}; }

TEST(SortLessonTextTest, SortsWhatItCanTakeFromWhatItSays) {
  struct Case {
    std::u32string text;
    std::u32string writable, noStrokes, ignored;
  } cases[] = {
      {U"春夏秋冬风雪花飞", U"春夏秋冬风雪花飞", U"", U""},
      {U"春 夏\n秋\u3000冬\t", U"春夏秋冬", U"", U""},
      {U"春春夏春", U"春夏", U"", U""},
      {U"齉春𠀀齉", U"春", U"齉𠀀", U""},
      {U"chun春，夏。1", U"春夏", U"", U"chun，。1"},
      {U"", U"", U"", U""},
  };
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    const Case& row = cases[k];
    const LessonCharacters sorted = SortLessonText(row.text, HasStrokes);
    SCOPED_TRACE("case " + std::to_string(k));
    EXPECT_EQ(Joined(sorted.writable), row.writable);
    EXPECT_EQ(Joined(sorted.noStrokes), row.noStrokes);
    EXPECT_EQ(Joined(sorted.ignored), row.ignored);
  }
}

}  // namespace
}  // namespace modian::study
