// Opening a panel of one of the program's own pages from a label of the
// title strip, as "查字" and "生字" do.
#pragma once

#include <initializer_list>

#include "app/control.h"
#include "text/types.h"

namespace modian {

// Hides each of `hidden` in order, shows `strip` and then `view`, puts the
// strip at the window's top-left, the 500 x 490 view under it in a 500 x 520
// window, and points the view at `address`.
void OpenPagePanel(std::initializer_list<Control> hidden, Control strip, Control view,
                   const AnsiText& address);

}  // namespace modian
