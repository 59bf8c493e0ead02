// A stroke-order result page of a chosen size, for the picture lookup's
// benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace modian {

// About `size` bytes of rows of markup with raw and percent-encoded UTF-8
// Chinese, and near the end 春's picture "http://stroke.example/gif/%E6%98%A5.gif"
// between its two markers.
std::string StrokeOrderPage(std::size_t size);

}  // namespace modian
