/*
 * Repeats one row of list markup until the page, plus the figure and eight more rows, would reach
 * `size`; it then adds the figure and those rows, so the result is at least `size` bytes, or more
 * when `size` is small.
 */
#include "bench/stroke_order_page.h"

namespace modian {

std::string StrokeOrderPage(std::size_t size, std::string_view picture) {
  const std::string row =
      "<li style=\"width:50%\"><a href=\"/mandarin.php?q=%E5%A4%8F\">"
      "\xE5\xA4\x8F\xE5\xAD\x97\xE7\x9A\x84\xE7\xAC\x94\xE9\xA1\xBA</a> "
      "<span>%E6%98%A5%E5%A4%A9 http://example.org/x.png</span></li>\n";
  const std::string figure =
      "<h2>\xE6\x98\xA5\xE5\xAD\x97\xE7\x9A\x84\xE7\xAC\x94\xE9\xA1\xBA"
      "\xE5\x8A\xA8\xE7\x94\xBB</h2><img src=\"" +
      std::string(picture) +
      "\" alt=\"\xE6\x98\xA5\xE7\x9A\x84\xE7\xAC\x94\xE9\xA1\xBA\">\n";
  std::string page = "<!DOCTYPE html><html><body><ul>\n";
  while (page.size() + row.size() * 8 + figure.size() < size) page += row;
  page += figure;
  // Eight rows follow the figure, so the picture lies near the end but not at it.
  for (int i = 0; i < 8; ++i) page += row;
  page += "</ul></body></html>\n";
  return page;
}

}  // namespace modian
