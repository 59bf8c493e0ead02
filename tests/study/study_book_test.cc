// The 生字本 on a real file in a temporary folder: what it keeps, in which
// order it gives it back, and that it loses nothing and changes nothing it
// should not: a damaged or newer file, a killed writer, a second writer.
#include "app/study/study_book.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/read_apart.h"

namespace modian::study {
namespace {

namespace fs = std::filesystem;
using test::ReadApart;

// Milliseconds in a day, 86,400,000, because a Moment counts milliseconds, as Noon's
// multiplication by 1000 shows.
constexpr Moment kDay = 24 * 60 * 60 * 1000;
// Noon, local time, some day in 2026: far from a day's edges in any zone.
Moment Noon() {
  // Zero-initialised, so the minutes and seconds left unset below are 0.
  std::tm day{};
  day.tm_year = 2026 - 1900;
  day.tm_mon = 2;
  day.tm_mday = 10;
  day.tm_hour = 12;
  // -1 lets mktime decide whether daylight saving applies, so the result is noon local time in
  // either case.
  day.tm_isdst = -1;
  // mktime gives seconds since the epoch; multiplying by 1000 gives milliseconds.
  return Moment(std::mktime(&day)) * 1000;
}

// Reads the whole file as raw bytes, so a damaged file can be compared before and after a book
// opens it.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream is flushed and closed when this statement ends, so the bytes are on disk
  // before the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

// With helped = 1 this gives firstTry 8 and mistakes 3, which the reload test reads back; the ink
// is the same for every practice, so a later count can find any row whose ink changed.
Practice APractice(Moment at, PracticeWay way = PracticeWay::kTracing, int helped = 0) {
  return {.at = at, .way = way, .strokes = 9, .firstTry = 9 - helped, .helped = helped, .mistakes = helped * 3,
          .ink = "10,20,30,40;50,60,70.5,-8"};
}

class StudyBookTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep each test's folder apart; remove_all clears anything
    // left by an earlier run.
    folder_ = fs::temp_directory_path() /
              ("modian-study-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The "modian" subfolder does not exist yet, so opening the book must create it.
    path_ = folder_ / "modian" / "study.sqlite3";
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  fs::path path_;
};

TEST(StudyBookPathTest, FollowsTheBaseDirectories) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  } cases[] = {
      {"/data", "/home/child", "/data/modian/study.sqlite3"},
      {nullptr, "/home/child", "/home/child/.local/share/modian/study.sqlite3"},
      {"", "/home/child", "/home/child/.local/share/modian/study.sqlite3"},
      {"relative/data", "/home/child", "/home/child/.local/share/modian/study.sqlite3"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  // The cases use XDG_DATA_HOME only when it is set, non-empty and absolute; otherwise they fall
  // back to home/.local/share; with no usable home the path is empty.
  for (const Case& row : cases) {
    EXPECT_EQ(StudyBookPath(row.xdg, row.home), row.want)
        << (row.xdg ? row.xdg : "(unset)") << " " << (row.home ? row.home : "(unset)");
  }
}

TEST_F(StudyBookTest, MakesItsFolderAndKeepsWhatItWasGiven) {
  const Moment now = Noon();
  {
    StudyBook book(path_);
    ASSERT_EQ(book.Problem(), StudyProblem::kNone);
    const std::u32string lesson = U"春夏春秋";
    // Add returns only the newly taken characters in first-seen order, so 春夏春秋 gives 春夏秋.
    EXPECT_EQ(book.Add(lesson, "list", now), (std::vector<char32_t>{U'春', U'夏', U'秋'}));
    const std::u32string again = U"秋冬";
    EXPECT_EQ(book.Add(again, "list", now + 1), std::vector<char32_t>{U'冬'}) << "秋 is not added twice";
    // 风 was never added; because the reopened book contains it, recording a practice puts the
    // character in the book.
    EXPECT_TRUE(book.Record(U'风', APractice(now + 2)));
    EXPECT_TRUE(book.Record(U'风', APractice(now + 3, PracticeWay::kFromMemory, 1)));
  }
  StudyBook book(path_);
  ASSERT_EQ(book.Problem(), StudyProblem::kNone);
  EXPECT_TRUE(book.Contains(U'风'));
  EXPECT_FALSE(book.Contains(U'雪'));
  const std::vector<Practice> history = book.History(U'风');
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].at, now + 2);
  EXPECT_EQ(history[1].way, PracticeWay::kFromMemory);
  EXPECT_EQ(history[1].helped, 1);
  EXPECT_EQ(history[1].mistakes, 3);
  EXPECT_EQ(history[1].ink, "10,20,30,40;50,60,70.5,-8");
  const std::vector<StudyCharacter> characters = book.Characters(now + 10);
  // 春, 夏, 秋 and 冬 from the two lessons, plus 风 from recording, make five.
  ASSERT_EQ(characters.size(), 5u);
  EXPECT_EQ(characters[0].addedHow, "list");
  // ReadApart opens the file separately, so these checks read what is on disk: schema version 1
  // and the write-ahead-log journal.
  EXPECT_EQ(ReadApart(path_, "PRAGMA user_version"), "1");
  EXPECT_EQ(ReadApart(path_, "PRAGMA journal_mode"), "wal");
}

// Due ones first, the longest due first; then the rest, the newest first.
TEST_F(StudyBookTest, GivesTheDueFirstThenTheNewest) {
  const Moment now = Noon();
  StudyBook book(path_);
  const std::u32string lesson = U"一二三四五";
  // All five are added 5 days back; 五 gets no schedule, so it stays due from the moment it was
  // added.
  ASSERT_EQ(book.Add(lesson, "list", now - 5 * kDay).size(), 5u);
  ASSERT_TRUE(book.Schedule(U'一', "{\"card\":1}", now + 3 * kDay));
  ASSERT_TRUE(book.Schedule(U'二', "{}", now + kDay));
  ASSERT_TRUE(book.Schedule(U'三', "{}", now - 2 * kDay));
  ASSERT_TRUE(book.Schedule(U'四', "{}", now - 1));
  ASSERT_TRUE(book.Record(U'六', APractice(now - kDay)));  // added later, due since then
  ASSERT_TRUE(book.Schedule(U'六', "{}", now + 2 * kDay));
  ASSERT_TRUE(book.Record(U'七', APractice(now - 2 * kDay)));
  ASSERT_TRUE(book.Schedule(U'七', "{}", now + 2 * kDay));
  // Schedule turns down a character that is not in the book rather than adding it.
  EXPECT_FALSE(book.Schedule(U'八', "{}", now)) << "not in the book";

  std::u32string order;
  std::vector<bool> due;
  for (const StudyCharacter& entry : book.Characters(now)) {
    order += entry.character;
    due.push_back(entry.due);
  }
  // Due ones run from the longest due: 五 (5 days), 三 (2 days), 四 (1 ms). The ones not due run from
  // the newest added: 六 (a day back), 七 (two days back), then the lesson's 二 and 一.
  EXPECT_EQ(order, U"五三四六七二一") << "五 is due since it was added, 5 days ago; 二 a moment after 一";
  EXPECT_EQ(due, (std::vector<bool>{true, true, true, false, false, false, false}));
  // Index 6 is 一, the last entry in that order, and its card is the text given to Schedule.
  EXPECT_EQ(book.Characters(now)[6].card, "{\"card\":1}");
  EXPECT_EQ(book.Card(U'一'), "{\"card\":1}");
  EXPECT_EQ(book.Card(U'八'), "") << "not in the book";
}

// 新字 never written; 会写了 written from memory without help on three
// days; 描红 alone, help, or fewer days leave it 在学.
TEST_F(StudyBookTest, TellsNewLearningAndKnown) {
  const Moment now = Noon();
  StudyBook book(path_);
  const std::u32string lesson = U"新";
  book.Add(lesson, "list", now);
  // 会 is written from memory on days 0 and 2 and reviewed on day 1, yet it is expected known; 描 is
  // only traced, 帮 gets help on day 2, and 两 covers only two days.
  for (int day = 0; day < 3; ++day) {
    const Moment at = now - day * kDay;
    book.Record(U'会', APractice(at, day == 1 ? PracticeWay::kReview : PracticeWay::kFromMemory));
    book.Record(U'描', APractice(at, PracticeWay::kTracing));
    book.Record(U'帮', APractice(at, PracticeWay::kFromMemory, day == 2 ? 1 : 0));
    if (day < 2) book.Record(U'两', APractice(at, PracticeWay::kFromMemory));
  }
  // Cut short, it does not count.
  for (int day = 0; day < 3; ++day) {
    Practice cut = APractice(now - day * kDay, PracticeWay::kFromMemory);
    // An unfinished practice must not count, so 断 stays learning even across three days.
    cut.finished = false;
    book.Record(U'断', cut);
  }
  // Twice on one day counts once.
  book.Record(U'同', APractice(now, PracticeWay::kFromMemory));
  book.Record(U'同', APractice(now + 1000, PracticeWay::kFromMemory));
  // The first two of 同 fall on the same local day, so this makes only two days.
  book.Record(U'同', APractice(now - kDay, PracticeWay::kFromMemory));

  std::map<char32_t, Learning> learning;
  for (const StudyCharacter& entry : book.Characters(now)) learning[entry.character] = entry.learning;
  EXPECT_EQ(learning[U'新'], Learning::kNew);
  EXPECT_EQ(learning[U'会'], Learning::kKnown);
  EXPECT_EQ(learning[U'描'], Learning::kLearning);
  EXPECT_EQ(learning[U'帮'], Learning::kLearning);
  EXPECT_EQ(learning[U'两'], Learning::kLearning);
  EXPECT_EQ(learning[U'同'], Learning::kLearning);
  EXPECT_EQ(learning[U'断'], Learning::kLearning);
}

// A practice kept stroke by stroke under its token is one practice, brought
// up to date each time; a token of another character's practice changes
// nothing of it.
TEST_F(StudyBookTest, KeepsAPracticeUpToDateStrokeByStroke) {
  StudyBook book(path_);
  Practice practice = APractice(Noon());
  practice.token = "round-1";
  practice.finished = false;
  practice.ink = "1,2,3,4";
  ASSERT_TRUE(book.Record(U'春', practice));
  practice.ink = "1,2,3,4;5,6,7,8";
  practice.at = Noon() + 2000;
  ASSERT_TRUE(book.Record(U'春', practice));
  practice.finished = true;
  practice.mistakes = 2;
  ASSERT_TRUE(book.Record(U'春', practice));
  Practice other = APractice(Noon() + 5000);
  other.token = "round-1";
  book.Record(U'秋', other);
  Practice fresh = APractice(Noon() + 9000);
  fresh.token = "round-2";
  ASSERT_TRUE(book.Record(U'春', fresh));

  const std::vector<Practice> history = book.History(U'春');
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history[0].ink, "1,2,3,4;5,6,7,8");
  EXPECT_TRUE(history[0].finished);
  EXPECT_EQ(history[0].mistakes, 2);
  EXPECT_EQ(history[0].at, Noon() + 2000);
  EXPECT_EQ(history[1].token, "round-2");
  EXPECT_TRUE(book.History(U'秋').empty());
}

TEST_F(StudyBookTest, CountsPracticesPerLocalDay) {
  const Moment now = Noon();
  StudyBook book(path_);
  // Each pair is (days back, count); the k-millisecond offsets keep every practice inside its
  // noon's day.
  for (const auto& [back, times] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {6, 3}, {7, 5}, {-1, 4}}) {
    for (int k = 0; k < times; ++k) book.Record(U'春', APractice(now - back * kDay + k));
  }
  // The list runs oldest first over 7 days ending today: 6 days back gives 3, days 5 to 2 give 0,
  // yesterday gives 1 and today gives 2, while 7 days back (5) and tomorrow (4) are left out.
  EXPECT_EQ(book.PracticesPerDay(now, 7), (std::vector<int>{3, 0, 0, 0, 0, 1, 2}))
      << "7 days back and tomorrow lie outside";
  EXPECT_TRUE(book.PracticesPerDay(now, 0).empty());
}

struct DamageCase {
  const char* name;
  // Makes the file at the path, from a sound book there.
  void (*damage)(const fs::path&);
  StudyProblem want;
};

// Lets gtest show the case's name in messages instead of the struct's raw bytes.
void PrintTo(const DamageCase& row, std::ostream* out) { *out << row.name; }

class StudyBookDamageTest : public StudyBookTest, public testing::WithParamInterface<DamageCase> {};

// A file that is no sound book of this version is never written: the book
// says why, holds nothing and takes nothing, and the bytes stay as they are.
TEST_P(StudyBookDamageTest, LeavesTheFileByteForByte) {
  {
    StudyBook book(path_);
    // 300 practices make the file span several pages, so the damage below reaches data past the
    // header.
    for (int k = 0; k < 300; ++k) book.Record(char32_t(0x4E00 + k), APractice(Noon() + k));
  }
  // A TRUNCATE checkpoint copies the log into the main file and empties it, so damaging the main
  // file damages the whole book; "0" is SQLite's flag for a checkpoint that was not blocked.
  ASSERT_EQ(ReadApart(path_, "PRAGMA wal_checkpoint(TRUNCATE)"), "0");
  GetParam().damage(path_);
  // Taken after the damage and before the book opens the file, to be compared once the book is
  // closed.
  const std::string before = Bytes(path_);
  {
    StudyBook book(path_);
    const std::u32string lesson = U"春";
    EXPECT_TRUE(book.Add(lesson, "list", Noon()).empty());
    EXPECT_FALSE(book.Record(U'春', APractice(Noon())));
    EXPECT_TRUE(book.Characters(Noon()).empty());
    EXPECT_EQ(book.Problem(), GetParam().want);
  }
  EXPECT_EQ(Bytes(path_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StudyBookDamageTest,
    testing::Values(
        DamageCase{"NoDatabaseAtAll",
                   [](const fs::path& path) { WriteBytes(path, std::string(5000, 'x')); }, StudyProblem::kDamaged},
        DamageCase{"HeaderIntactPagesScrambled",
                   [](const fs::path& path) {
                     std::string bytes = Bytes(path);
                     // Starts 100 bytes into the second 4096-byte page, which leaves the first
                     // page's header whole, and flips every seventh byte with a fixed mask.
                     for (std::size_t k = 4096 + 100; k < bytes.size(); k += 7) bytes[k] = char(bytes[k] ^ 0x5a);
                     WriteBytes(path, bytes);
                   },
                   StudyProblem::kDamaged},
        DamageCase{"CutShort",
                   [](const fs::path& path) { WriteBytes(path, Bytes(path).substr(0, 4096 * 2 + 10)); },
                   StudyProblem::kDamaged},
        DamageCase{"MadeByANewerVersion",
                   [](const fs::path& path) {
                     sqlite3* database = nullptr;
                     sqlite3_open(path.c_str(), &database);
                     // Switching to DELETE journalling first makes the version change land in the
                     // main file; 7 is above the version 1 this book writes.
                     sqlite3_exec(database, "PRAGMA journal_mode = DELETE; PRAGMA user_version = 7", nullptr,
                                  nullptr, nullptr);
                     sqlite3_close(database);
                   },
                   StudyProblem::kNewer}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StudyBookTest, AFolderThatCannotBeMadeIsSaid) {
  // A plain file named "modian" stops the subfolder from being created, so the book reports
  // kCannotWrite.
  WriteBytes(folder_ / "modian", "a file where the folder should be");
  StudyBook book(path_);
  EXPECT_EQ(book.Problem(), StudyProblem::kCannotWrite);
  EXPECT_FALSE(book.Record(U'春', APractice(Noon())));
  // An empty path gives kNoPlace, as StudyBookPath returns when no home is usable.
  EXPECT_EQ(StudyBook("").Problem(), StudyProblem::kNoPlace);
}

// An empty file of version 0, as an earlier program would leave it, is
// brought to this version with nothing lost.
TEST_F(StudyBookTest, MigratesAnEmptyFileOfVersionZero) {
  fs::create_directories(path_.parent_path());
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &database), SQLITE_OK);
  // Creating and dropping a table turns the file into a real SQLite database at version 0 with no
  // tables.
  sqlite3_exec(database, "PRAGMA user_version = 0; CREATE TABLE kept (x); DROP TABLE kept;", nullptr, nullptr,
               nullptr);
  sqlite3_close(database);
  StudyBook book(path_);
  EXPECT_EQ(book.Problem(), StudyProblem::kNone);
  EXPECT_TRUE(book.Record(U'春', APractice(Noon())));
  EXPECT_EQ(ReadApart(path_, "PRAGMA user_version"), "1");
}

// Runs `work` in a child process; its exit status.
template <typename Work>
pid_t InChild(Work work) {
  // The child gets a copy of the parent's memory, so work can use path_ and captured variables.
  const pid_t child = fork();
  if (child == 0) {
    work();
    // _exit skips atexit handlers and stdio flushing, so the child does not run the parent's
    // cleanup; a child that fails leaves earlier through its own _exit(1).
    _exit(0);
  }
  return child;
}

// A program killed while it writes loses at most the practice it was
// saving: every practice saved is whole, and the file checks out.
TEST_F(StudyBookTest, AKilledWriterLosesNothingSaved) {
  { StudyBook(path_).Record(U'春', APractice(Noon())); }
  // A pipe lets the parent wait until the child has written enough before killing it.
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  const pid_t writer = InChild([&] {
    close(pipe_ends[0]);
    StudyBook book(path_);
    for (int k = 0;; ++k) {
      book.Record(char32_t(0x4E00 + k % 500), APractice(Noon() + k));
      // Sent once, after the 51st record (k = 0 to 50); the result of write is deliberately
      // ignored.
      if (k == 50) (void)!write(pipe_ends[1], "w", 1);
    }
  });
  close(pipe_ends[1]);
  char ready = 0;
  // Blocks until that byte arrives, so at least 51 practices were recorded before the kill.
  ASSERT_EQ(read(pipe_ends[0], &ready, 1), 1);
  close(pipe_ends[0]);
  // Gives the writer 20 ms more, so the kill comes while it is still recording.
  usleep(20000);
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  // A signal ended the child, not an exit, so the writer was really cut off.
  ASSERT_TRUE(WIFSIGNALED(status));

  StudyBook book(path_);
  ASSERT_EQ(book.Problem(), StudyProblem::kNone);
  EXPECT_EQ(ReadApart(path_, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(book.History(U'春').size(), 1u);
  // The 51 records from before the signal plus the one 春 practice make at least 52.
  EXPECT_GE(std::stoi(ReadApart(path_, "SELECT count(*) FROM practices")), 52);
  // Counts the rows whose ink differs from APractice's or whose character is missing from the
  // characters table; every saved row must be whole, so the count is zero.
  EXPECT_EQ(ReadApart(path_, "SELECT count(*) FROM practices WHERE ink <> '10,20,30,40;50,60,70.5,-8' OR "
                             "character NOT IN (SELECT character FROM characters)"),
            "0");
}

// Two programs write at once: each waits its turn, and both keep all.
TEST_F(StudyBookTest, TwoWritersAtOnceKeepBoth) {
  constexpr int kEach = 150;
  std::vector<pid_t> writers;
  for (const char32_t character : {U'春', U'秋'}) {
    // character is captured by value because the loop variable changes; each child opens its own
    // book on the same file.
    writers.push_back(InChild([&, character] {
      StudyBook book(path_);
      for (int k = 0; k < kEach; ++k) {
        // A failed Record ends the child with status 1, which the parent's check below reports.
        if (!book.Record(character, APractice(Noon() + k))) _exit(1);
      }
    }));
  }
  for (const pid_t writer : writers) {
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
  }
  StudyBook book(path_);
  // Each writer's 150 practices all survive, with none lost to the other writer.
  EXPECT_EQ(book.History(U'春').size(), std::size_t(kEach));
  EXPECT_EQ(book.History(U'秋').size(), std::size_t(kEach));
}

}  // namespace
}  // namespace modian::study
