// The accuracy tool on a sample file with lines that are no samples: one
// line per sample in the file's order, the others counted as misses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_tool.h"

namespace modian {
namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(HandwritingAccuracy, ScoresTheSamplesAndCountsTheOtherLinesAsMisses) {
  const auto output =
      test::RunTool({MODIAN_HANDWRITING_ACCURACY,
                     MODIAN_HANDWRITING_FIXTURES "/mixed_samples.txt"});
  ASSERT_TRUE(output.has_value());
  const auto lines = Lines(*output);
  ASSERT_EQ(lines.size(), 4u) << *output;
  EXPECT_THAT(lines[0], ::testing::StartsWith("一\t一 "));
  EXPECT_THAT(lines[1], ::testing::StartsWith("丨\t丨 "));
  EXPECT_THAT(lines[2], ::testing::StartsWith("二\t一 "));
  // Of 8 lines, 3 samples, 2 of which came first.
  EXPECT_THAT(lines[3], ::testing::StartsWith("top-1 25.00 %, top-10 "));
  EXPECT_THAT(
      lines[3],
      ::testing::EndsWith(
          "of 8 lines (3 samples; 5 lines not samples, counted as misses)"));
}

TEST(HandwritingAccuracy, AFileThatCannotBeReadFails) {
  EXPECT_FALSE(
      test::RunTool({MODIAN_HANDWRITING_ACCURACY, "/nonexistent/samples.txt"}));
}

}  // namespace
}  // namespace modian
