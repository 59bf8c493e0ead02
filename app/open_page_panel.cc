/*
 * Opens a page panel by first hiding the listed controls, then showing and placing the strip and
 * the view and sizing the window. The address is written last, once the view has its final place
 * and size.
 */
#include "app/open_page_panel.h"

#include "app/toolkit.h"

namespace modian {

using enum Control;
using enum Property;

void OpenPagePanel(std::initializer_list<Control> hidden, Control strip, Control view,
                   const AnsiText& address) {
  for (const Control part : hidden) SetProperty(part, kVisible, false);
  SetProperty(strip, kVisible, true);
  SetProperty(view, kVisible, true);
  SetProperty(strip, kLeft, 0);
  SetProperty(strip, kTop, 0);
  SetProperty(view, kWidth, 500);
  SetProperty(view, kHeight, 490);
  SetProperty(view, kLeft, 0);
  SetProperty(view, kTop, 30);
  SetProperty(MainWindow, kWidth, 500);
  SetProperty(MainWindow, kHeight, 520);
  SetProperty(view, kAddress, address);
}

}  // namespace modian
