// A body held in pieces comes back whole and in order, however it arrived.
#include "web/internal/body_pieces.h"

#include <gtest/gtest.h>

#include <string>

namespace modian {
namespace {

// Bytes that differ from their neighbours, so a piece out of place shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
  return bytes;
}

TEST(BodyPieces, JoinsWhatWasAppendedInOrder) {
  const struct {
    const char* name;
    std::size_t total;
    std::size_t slice;
  } cases[] = {
      {"nothing", 0, 1},
      {"one byte", 1, 1},
      {"a small page in one go", 30 << 10, 30 << 10},
      {"byte by byte across a piece", 40 << 10, 1},
      {"uneven slices across many pieces", 5 << 20, 16381},
      {"one slice larger than any piece", 3 << 20, 3 << 20},
  };
  for (const auto& c : cases) {
    const std::string bytes = Pattern(c.total);
    BodyPieces body;
    for (std::size_t at = 0; at < bytes.size(); at += c.slice) {
      body.Append(std::string_view(bytes).substr(at, c.slice));
    }
    EXPECT_EQ(body.size(), c.total) << c.name;
    const ByteBlock joined = body.Joined();
    EXPECT_TRUE(std::string(joined.begin(), joined.end()) == bytes) << c.name;
  }
}

TEST(BodyPieces, ClearForgetsEverythingAndStartsAfresh) {
  BodyPieces body;
  body.Append(Pattern(2 << 20));
  body.Clear();
  EXPECT_EQ(body.size(), 0u);
  EXPECT_TRUE(body.Joined().empty());
  body.Append("next");
  EXPECT_EQ(body.Joined(), (ByteBlock{'n', 'e', 'x', 't'}));
}

}  // namespace
}  // namespace modian
