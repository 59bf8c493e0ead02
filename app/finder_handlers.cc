// The 查字 panel, which finds a character the child cannot type: by writing
// it on a pad or by its radical. Its parts lie below the other panels' parts,
// so a lookup started from the keyboard while it is open shows in front of
// it; opening it hides every other panel part that would show in front.
#include "app/addresses.h"
#include "app/close_panel.h"
#include "app/handlers.h"
#include "app/toolkit.h"

namespace modian {

using enum Control;
using enum Property;

void OnFinderLabelPressed(int, int, int) {
  for (const Control above : {外形框4, 超文本浏览框3, 外形框3, 超文本浏览框1, 外形框2,
                              超文本浏览框2}) {
    SetProperty(above, kVisible, false);
  }
  // The 生字本 lies behind: left showing, it would show once this one closes.
  SetProperty(外形框6, kVisible, false);
  SetProperty(超文本浏览框5, kVisible, false);
  SetProperty(外形框5, kVisible, true);
  SetProperty(超文本浏览框4, kVisible, true);
  SetProperty(外形框5, kLeft, 0);
  SetProperty(外形框5, kTop, 0);
  SetProperty(超文本浏览框4, kWidth, 500);
  SetProperty(超文本浏览框4, kHeight, 490);
  SetProperty(超文本浏览框4, kLeft, 0);
  SetProperty(超文本浏览框4, kTop, 30);
  SetProperty(MainWindow, kWidth, 500);
  SetProperty(MainWindow, kHeight, 520);
  SetProperty(超文本浏览框4, kAddress, FinderPageAddress());
}

void OnFinderPanelClosed() { ClosePanel(外形框5, 超文本浏览框4); }

void OnCharacterChosen() { ClosePanel(外形框5, 超文本浏览框4); }

}  // namespace modian
