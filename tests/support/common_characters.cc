/*
 * Lists GB 2312's level-one characters by converting every row and cell to two code-page bytes,
 * then to UTF-8.
 */
#include "tests/support/common_characters.h"

#include "text/code_page.h"

namespace modian::test {

std::vector<std::string> Gb2312LevelOne() {
  std::vector<std::string> characters;
  for (int row = 16; row <= 55; ++row) {
    // Row 55 stops five cells short of the others.
    const int cells = row == 55 ? 89 : 94;
    for (int cell = 1; cell <= cells; ++cell) {
      // Each byte is 0xa0 plus the row or the cell, so row 16, cell 1 gives 0xb0, 0xa1.
      const char gbk[] = {static_cast<char>(0xa0 + row),
                          static_cast<char>(0xa0 + cell)};
      characters.push_back(AnsiToUtf8(std::string_view(gbk, 2)));
    }
  }
  return characters;
}

}  // namespace modian::test
