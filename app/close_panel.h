// Closing a lookup panel, as each close button does.
#pragma once

#include "app/control.h"

namespace modian {

// Sets the focus to 编辑框1, hides `strip` and then `view`, and writes the
// window's width and height back to CompactSize. Changes nothing else: the
// parts keep their places and the view its page.
void ClosePanel(Control strip, Control view);

}  // namespace modian
