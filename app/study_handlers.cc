// The 生字本 panel, where the child finds the characters it learns, their
// history and their reviews. Made like the 查字 panel and behind it: opening
// it hides every other panel part, the 查字 panel's too.
#include "app/addresses.h"
#include "app/close_panel.h"
#include "app/handlers.h"
#include "app/toolkit.h"

namespace modian {

using enum Control;
using enum Property;

void OnStudyLabelPressed(int, int, int) {
  for (const Control above : {外形框4, 超文本浏览框3, 外形框3, 超文本浏览框1, 外形框2,
                              超文本浏览框2, 外形框5, 超文本浏览框4}) {
    SetProperty(above, kVisible, false);
  }
  SetProperty(外形框6, kVisible, true);
  SetProperty(超文本浏览框5, kVisible, true);
  SetProperty(外形框6, kLeft, 0);
  SetProperty(外形框6, kTop, 0);
  SetProperty(超文本浏览框5, kWidth, 500);
  SetProperty(超文本浏览框5, kHeight, 490);
  SetProperty(超文本浏览框5, kLeft, 0);
  SetProperty(超文本浏览框5, kTop, 30);
  SetProperty(MainWindow, kWidth, 500);
  SetProperty(MainWindow, kHeight, 520);
  SetProperty(超文本浏览框5, kAddress, StudyPageAddress());
}

void OnStudyPanelClosed() { ClosePanel(外形框6, 超文本浏览框5); }

void OnStudyCharacterChosen() { ClosePanel(外形框6, 超文本浏览框5); }

}  // namespace modian
