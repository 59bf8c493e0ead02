// The 生字本: the characters a child learns, every practice of them with the
// child's own ink, and when each is next due, kept in one SQLite file.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace modian::study {

class Connection;
class SqliteError;

// Milliseconds since the Unix epoch.
using Moment = std::int64_t;

enum class PracticeWay {
  kTracing,     // 描红, over the outline
  kFromMemory,  // 不看字写
  kReview,      // 看拼音写字, when the character is due
};

// "tracing", "from-memory" or "review"; and back, none for any other text.
std::string_view WayName(PracticeWay way);
std::optional<PracticeWay> WayFromName(std::string_view name);

struct Practice {
  Moment at = 0;
  PracticeWay way = PracticeWay::kTracing;
  int strokes = 0;   // of the character
  int firstTry = 0;  // written right at the first try
  int helped = 0;    // drawn for the child after three misses
  int mistakes = 0;
  // The strokes the child wrote and the judge accepted, as ParseInk reads
  // them, in the stroke data's units.
  std::string ink;
  // Whether it went to its end; one cut short keeps what was written.
  bool finished = true;
  // The page's name for this practice, kept up to date stroke by stroke
  // under it; "" for one saved once.
  std::string token;
};

enum class Learning {
  kNew,       // 新字: never written
  kLearning,  // 在学
  kKnown,     // 会写了: written to its end from memory with no help on kKnownDays days
};
inline constexpr int kKnownDays = 3;

struct StudyCharacter {
  char32_t character = 0;
  Moment addedAt = 0;
  std::string addedHow;  // "practice" or "list"
  Learning learning = Learning::kNew;
  Moment dueAt = 0;
  bool due = false;
  // The scheduler's card as the review keeps it; "" before the first review.
  std::string card;
};

enum class StudyProblem {
  kNone,
  kDamaged,      // not a database, or one that fails its check: left as it is
  kNewer,        // made by a newer version of the program: left as it is
  kCannotWrite,  // the file or its folder cannot be written (read-only, disk full)
  kNoPlace,      // neither XDG_DATA_HOME nor HOME says where it lives
};

class StudyBook {
 public:
  // Opens the book at `path`, making its folder and file when missing. A
  // damaged file or one of a newer version is never changed: Problem() says
  // so, and the book holds nothing and takes nothing. A file that is no
  // database or is newer is known at once; damage inside one, at the first
  // read that meets it or the check of the whole file before the first
  // write. One that cannot be written is read, and takes nothing. An empty
  // `path` is kNoPlace.
  explicit StudyBook(const std::string& path);
  ~StudyBook();
  StudyBook(const StudyBook&) = delete;
  StudyBook& operator=(const StudyBook&) = delete;

  StudyProblem Problem() const { return problem_; }

  // Adds the characters not in the book yet, in order, each once, as added
  // `how` at `now` (a millisecond apart up to it, so that they come due in
  // order), due at once; gives those it added. Nothing when the book
  // takes nothing (Problem() then says why).
  std::vector<char32_t> Add(std::span<const char32_t> characters, std::string_view how, Moment now);

  // Records a practice of `character`, adding it ("practice") when it is
  // not in the book; all or nothing. A practice with the token of one kept
  // of the same character brings that one up to date instead. False when
  // the book takes nothing.
  bool Record(char32_t character, const Practice& practice);

  // Keeps the review's `card` for `character` and when it is next due.
  // False when the character is not in the book or the book takes nothing.
  bool Schedule(char32_t character, std::string_view card, Moment dueAt);

  bool Contains(char32_t character);

  // The review's card kept for `character`; "" before its first review and
  // for a character not in the book.
  std::string Card(char32_t character);

  // Every character: those due at `now` first, the longest due first, then
  // the rest, the newest first.
  std::vector<StudyCharacter> Characters(Moment now);

  // The practices of `character`, oldest first.
  std::vector<Practice> History(char32_t character);

  // How many practices each of the `days` local days up to the one of `now`
  // saw, oldest first.
  std::vector<int> PracticesPerDay(Moment now, int days);

 private:
  // Whether the book takes writes: the first time, once the whole file has
  // passed its check and been brought to this version.
  bool MayWrite();
  // Runs `write` in one transaction; false, with the problem, when it fails.
  template <typename Write>
  bool InTransaction(Write write);
  void ReadFailed(const SqliteError& failure);
  // Closes the file for good, as damaged.
  void Damaged();

  std::unique_ptr<Connection> connection_;
  StudyProblem problem_ = StudyProblem::kNone;
  bool checked_ = false;   // the whole file, before the first write
  bool readable_ = false;  // open, and of this version
};

// Where the book lives: $XDG_DATA_HOME/modian/study.sqlite3, or
// $HOME/.local/share/modian/study.sqlite3 when XDG_DATA_HOME is unset, empty
// or relative; "" when neither says.
std::string StudyBookPath(const char* xdgDataHome, const char* home);

}  // namespace modian::study
