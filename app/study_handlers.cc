// The 生字本 panel, where the child finds the characters it learns, their
// history and their reviews. Made like the 查字 panel and behind it: opening
// it hides every other panel part, the 查字 panel's too.
#include "app/addresses.h"
#include "app/close_panel.h"
#include "app/handlers.h"
#include "app/open_page_panel.h"

namespace modian {

using enum Control;

void OnStudyLabelPressed(int, int, int) {
  OpenPagePanel({外形框4, 超文本浏览框3, 外形框3, 超文本浏览框1, 外形框2, 超文本浏览框2, 外形框5, 超文本浏览框4},
                外形框6, 超文本浏览框5, StudyPageAddress());
}

void OnStudyPanelClosed() { ClosePanel(外形框6, 超文本浏览框5); }

void OnStudyCharacterChosen() { ClosePanel(外形框6, 超文本浏览框5); }

}  // namespace modian
