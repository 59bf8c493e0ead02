// The 查字 panel, which finds a character the child cannot type: by writing
// it on a pad or by its radical. Its parts lie below the other panels' parts,
// so a lookup started from the keyboard while it is open shows in front of
// it; opening it hides every other panel part that would show in front.
#include "app/addresses.h"
#include "app/close_panel.h"
#include "app/handlers.h"
#include "app/open_page_panel.h"

namespace modian {

using enum Control;

void OnFinderLabelPressed(int, int, int) {
  // The 生字本 lies behind: left showing, it would show once this one closes.
  OpenPagePanel({外形框4, 超文本浏览框3, 外形框3, 超文本浏览框1, 外形框2, 超文本浏览框2, 外形框6, 超文本浏览框5},
                外形框5, 超文本浏览框4, FinderPageAddress());
}

void OnFinderPanelClosed() { ClosePanel(外形框5, 超文本浏览框4); }

void OnCharacterChosen() { ClosePanel(外形框5, 超文本浏览框4); }

}  // namespace modian
