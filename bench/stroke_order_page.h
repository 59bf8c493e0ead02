// A stroke-order result page of a chosen size, for the picture lookup's
// benchmarks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace modian {

// The address of 春's picture on the stroke-order page unless one is given;
// the picture lookup finds it as "http://stroke.example/gif/春.gif" (GBK).
inline constexpr std::string_view kStrokeOrderPicture =
    "http://stroke.example/gif/%E6%98%A5.gif";

// About `size` bytes of rows of markup with raw and percent-encoded UTF-8
// Chinese, a stray "%" in their style, and near the end `picture` between
// 春's two markers.
std::string StrokeOrderPage(std::size_t size,
                            std::string_view picture = kStrokeOrderPicture);

}  // namespace modian
