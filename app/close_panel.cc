/*
 * Closes a lookup panel by moving focus to the edit field, hiding the panel's two parts and
 * shrinking the window back to its compact size.
 */
#include "app/close_panel.h"

#include "app/program_state.h"
#include "app/toolkit.h"

namespace modian {

void ClosePanel(Control strip, Control view) {
  SetFocus(Control::编辑框1);
  SetProperty(strip, Property::kVisible, false);
  SetProperty(view, Property::kVisible, false);
  SetProperty(Control::MainWindow, Property::kWidth, CompactSize.width);
  SetProperty(Control::MainWindow, Property::kHeight, CompactSize.height);
}

}  // namespace modian
