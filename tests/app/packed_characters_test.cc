// The packed format's reader given the compiled-in file cut short, damaged or
// of another version: it finds nothing rather than reading past the end.
#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <vector>

#include "app/characters/internal/characters_blob.h"
#include "app/characters/internal/packed_characters.h"

namespace modian {
namespace {

constexpr char32_t kSpring = U'春';
// The highest code point packed: its record ends the file.
constexpr char32_t kLast = 0x323AF;

// Where the record of `codePoint` ends: the shortest start of the file that
// still gives its entry.
std::size_t RecordEnd(char32_t codePoint) {
  const auto whole = CharactersBlob();
  std::size_t tooShort = 0;
  std::size_t enough = whole.size();
  while (enough - tooShort > 1) {
    const std::size_t middle = tooShort + (enough - tooShort) / 2;
    (ReadPackedCharacter(whole.first(middle), codePoint) ? enough : tooShort) = middle;
  }
  return enough;
}

TEST(PackedCharacters, TheWholeFileHasTheFirstAndTheLastRecord) {
  EXPECT_TRUE(ReadPackedCharacter(CharactersBlob(), kSpring).has_value());
  EXPECT_TRUE(ReadPackedCharacter(CharactersBlob(), kLast).has_value());
  EXPECT_FALSE(ReadPackedCharacter(CharactersBlob(), kLast + 1).has_value());
  EXPECT_EQ(RecordEnd(kLast), CharactersBlob().size());
}

TEST(PackedCharacters, AFileCutShortGivesNothing) {
  const auto whole = CharactersBlob();
  struct CutCase {
    const char* name;
    std::size_t keep;
    char32_t codePoint;
  };
  for (const auto& cut : {CutCase{"empty", 0, kSpring},
                          CutCase{"within the header", 11, kSpring},
                          CutCase{"within the index", 4096, kSpring},
                          CutCase{"within the record", RecordEnd(kSpring) - 1, kSpring},
                          CutCase{"by the last byte", whole.size() - 1, kLast}}) {
    EXPECT_FALSE(ReadPackedCharacter(whole.first(cut.keep), cut.codePoint).has_value())
        << cut.name;
  }
}

TEST(PackedCharacters, ADamagedStrokeRecordGivesNothing) {
  const auto whole = CharactersBlob();
  std::vector<unsigned char> packed(whole.begin(), whole.end());
  // The last bytes of a record are its zlib stream's checksum.
  packed[RecordEnd(kSpring) - 1] ^= 0xFF;
  EXPECT_FALSE(ReadPackedCharacter(packed, kSpring).has_value());
  EXPECT_TRUE(ReadPackedCharacter(packed, U'龍').has_value());
}

TEST(PackedCharacters, AnotherFormatGivesNothing) {
  const auto whole = CharactersBlob();
  for (const std::size_t changed : {std::size_t{0}, std::size_t{4}}) {
    std::vector<unsigned char> packed(whole.begin(), whole.end());
    packed[changed] ^= 0x02;
    EXPECT_FALSE(ReadPackedCharacter(packed, kSpring).has_value()) << "byte " << changed;
  }
}

}  // namespace
}  // namespace modian
