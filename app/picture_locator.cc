#include "app/picture_locator.h"

#include <utility>

#include "app/addresses.h"
#include "app/program_state.h"
#include "app/toolkit.h"
#include "text/code_page.h"
#include "text/gbk.h"
#include "text/markers.h"
#include "text/percent.h"
#include "web/request_page.h"

namespace modian {

using enum Control;
using enum Property;

void LocateStrokePicture() {
  StrokeQueryUrl = StrokeQueryAddress(GetText(编辑框1, kText));
  ByteBlock page;
  {
    const WaitScope waiting;
    page = RequestPage(*StrokeQueryUrl, {.method = 0}, [] {
      return CreateRequestObject(kStrokePageLimitBytes);
    });
  }
  // A failed request gives an empty page, which leaves "http.gif": the panel
  // opens all the same.
  StrokeImageUrl = PictureAddressIn(std::move(page), GetText(编辑框1, kText));
}

AnsiText PictureAddressIn(ByteBlock page, std::string_view character) {
  const AnsiText heading = AnsiText(character) + Gbk("字的笔顺动画");
  const AnsiText caption = AnsiText(character) + Gbk("的笔顺");
  // The whole page is decoded before anything is searched; each cut then
  // works on what the one before it left. Each step frees the text before
  // it, so that at most two copies of the page are held at once; UrlDecode
  // reads the page up to its first zero byte, as AsText would, in place.
  AnsiText decoded = UrlDecode(
      std::string_view(reinterpret_cast<const char*>(page.data()), page.size()));
  ByteBlock().swap(page);
  AnsiText stretch = Utf8ToAnsi(decoded);
  AnsiText().swap(decoded);
  stretch = TextAfterLast(stretch, heading);
  stretch = TextBefore(stretch, caption);
  stretch = TextAfterLast(stretch, "http");
  stretch = TextBefore(stretch, ".gif");
  return "http" + stretch + ".gif";
}

}  // namespace modian
