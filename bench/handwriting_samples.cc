/*
 * Reads handwriting samples written as one S-expression per line, such as (character (value 春)
 * (strokes ((1 2) (3 4)) ((5 6)))). ParseExpression turns a line into a tree of atoms and lists
 * using a stack of open lists. Field picks a named sublist out of that tree, and Number reads an
 * atom as a float. ParseHandwritingSample checks the shape and builds the ink.
 * ReadHandwritingSamples keeps each line's number beside its result, so a line that is not a
 * sample can be named.
 */
#include "bench/handwriting_samples.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace modian {
namespace {

// An S-expression: an atom, or a list of expressions.
struct Expression {
  // A view into the parsed text, so the text must outlive the expression; the sample copies the
  // character out into a std::string.
  std::string_view atom;
  std::vector<Expression> list;
  // Needed because an empty list and an empty atom otherwise look alike.
  bool isList = false;
};

// Deeper than any sample goes.
constexpr std::size_t kMaxDepth = 8;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// `text` as one expression; nullopt when it is not exactly one.
std::optional<Expression> ParseExpression(std::string_view text) {
  std::vector<Expression> open;  // the lists being read, outermost first
  std::optional<Expression> whole;
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (IsSpace(c)) {
      ++at;
      continue;
    }
    // Once the top-level expression is complete, any further non-space character rejects the line:
    // "(a) b" fails.
    if (whole) return std::nullopt;  // something after the expression
    if (c == '(') {
      // Rejects a ninth nested '('.
      if (open.size() == kMaxDepth) return std::nullopt;
      open.push_back({{}, {}, true});
      ++at;
      continue;
    }
    Expression done;
    if (c == ')') {
      if (open.empty()) return std::nullopt;
      done = std::move(open.back());
      open.pop_back();
      ++at;
    } else {
      // An atom runs to the next parenthesis or space; npos means it runs to the end of the text.
      const std::size_t end = text.find_first_of("() \t\r\n", at);
      done.atom = text.substr(at, end - at);
      at = end == std::string_view::npos ? text.size() : end;
    }
    if (open.empty()) {
      whole = std::move(done);
    } else {
      open.back().list.push_back(std::move(done));
    }
  }
  // Unclosed lists fail, and text that is empty or only spaces returns nullopt because `whole` is
  // never set.
  if (!open.empty()) return std::nullopt;
  return whole;
}

// The list in `expression` that starts with the atom `name`; null if none.
const Expression* Field(const Expression& expression, std::string_view name) {
  for (const auto& item : expression.list) {
    // The first list whose head is the atom `name` is returned; later duplicates are ignored.
    if (item.isList && !item.list.empty() && !item.list[0].isList &&
        item.list[0].atom == name) {
      return &item;
    }
  }
  return nullptr;
}

std::optional<float> Number(const Expression& expression) {
  if (expression.isList) return std::nullopt;
  float value = 0;
  const auto text = expression.atom;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole atom must be consumed and finite: "1.5x", "inf" and "nan" all fail.
  if (error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<HandwritingSample> ParseHandwritingSample(std::string_view line) {
  const auto root = ParseExpression(line);
  if (!root || !root->isList || root->list.empty() ||
      root->list[0].atom != "character") {
    return std::nullopt;
  }
  const Expression* value = Field(*root, "value");
  const Expression* strokes = Field(*root, "strokes");
  // `value` must be exactly (value X) with X an atom.
  if (!value || value->list.size() != 2 || value->list[1].isList || !strokes)
    return std::nullopt;
  HandwritingSample sample{std::string(value->list[1].atom), {}};
  // Starts at 1 to skip the "strokes" atom; a stroke with no points gives an empty InkStroke.
  for (std::size_t k = 1; k < strokes->list.size(); ++k) {
    const Expression& stroke = strokes->list[k];
    if (!stroke.isList) return std::nullopt;
    InkStroke& written = sample.ink.emplace_back();
    for (const auto& point : stroke.list) {
      if (!point.isList || point.list.size() != 2) return std::nullopt;
      const auto x = Number(point.list[0]);
      const auto y = Number(point.list[1]);
      if (!x || !y) return std::nullopt;
      written.push_back({*x, *y});
    }
  }
  return sample;
}

std::optional<std::vector<SampleLine>> ReadHandwritingSamples(
    const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::vector<SampleLine> lines;
  std::string line;
  // Counts every line, blank ones included, so the numbers match the file.
  for (std::size_t number = 1; std::getline(file, line); ++number) {
    // Lines of only spaces, tabs or '\r' are dropped; lines that do not parse are kept with
    // nullopt so callers can report them.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    lines.push_back({number, ParseHandwritingSample(line)});
  }
  return lines;
}

}  // namespace modian
