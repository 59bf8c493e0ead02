/*
 * Builds the main window's definition, with its title, size, creation and resize handlers and one
 * row per control, and hands every caller the same object. Rows come in the window's stacking
 * order, and each row's stack counts from 1 again among the children of its parent, so a strip's
 * label is at 1 and its close button at 2 inside it. Close buttons, top-strip labels and push
 * buttons name the handler their event runs; the two character-picking HTML views raise
 * CharacterChosen instead.
 */
#include "app/window_definition.h"

#include "app/handlers.h"
#include "text/gbk.h"

namespace modian {

namespace {

using enum Control;
using enum Kind;
using enum Align;

// Each panel is a strip holding a label and a close button, paired with an HTML view of its own.
// The study panel is 外形框6 with 超文本浏览框5, and its close button runs OnStudyPanelClosed. 外形框1 is the
// top strip, whose labels open the finder and study panels or exit.
WindowDefinition BuildMainWindow() {
  // Converted to GBK once and used as the label text of the three strips 外形框4, 外形框3 and 外形框2.
  const AnsiText placeholder = Gbk("【风】字的笔顺");
  const AnsiText close = Gbk("关闭");
  return {
      .title = Gbk("墨点"),
      .width = 697,
      .height = 242,
      .onCreated = OnMainWindowCreated,
      .onResized = OnMainWindowResized,
      // clang-format off
      .controls = {
          // control     kind          parent      stack left  top  width height text         align    event
          {外形框4,       kStrip,       MainWindow, 1,    168,  80,  1800, 30,    {},          kUsual,  NoEvent{}},
          {透明标签5,     kLabel,       外形框4,    1,    16,   0,   96,   30,    placeholder, kUsual,  NoEvent{}},
          {超级按钮1,     kCloseButton, 外形框4,    2,    571,  0,   48,   30,    close,       kUsual,  Clicked{OnDictionaryPanelClosed}},
          {超文本浏览框3, kHtmlView,    MainWindow, 2,    392,  168, 104,  64,    {},          kUsual,  NoEvent{}},
          {外形框3,       kStrip,       MainWindow, 3,    168,  40,  1800, 30,    {},          kUsual,  NoEvent{}},
          {透明标签4,     kLabel,       外形框3,    1,    16,   0,   96,   30,    placeholder, kUsual,  NoEvent{}},
          {超级按钮8,     kCloseButton, 外形框3,    2,    454,  0,   48,   30,    close,       kUsual,  Clicked{OnAnimationPanelClosed}},
          {外形框2,       kStrip,       MainWindow, 4,    170,  0,   1800, 30,    {},          kUsual,  NoEvent{}},
          {透明标签3,     kLabel,       外形框2,    1,    14,   0,   96,   30,    placeholder, kUsual,  NoEvent{}},
          {超级按钮4,     kCloseButton, 外形框2,    2,    259,  0,   48,   30,    close,       kUsual,  Clicked{OnPicturePanelClosed}},
          {超文本浏览框2, kHtmlView,    MainWindow, 5,    280,  168, 104,  64,    {},          kUsual,  NoEvent{}},
          {超文本浏览框1, kHtmlView,    MainWindow, 6,    184,  168, 88,   56,    {},          kUsual,  NoEvent{}},
          {外形框5,       kStrip,       MainWindow, 7,    168,  120, 1800, 30,    {},          kUsual,  NoEvent{}},
          {透明标签7,     kLabel,       外形框5,    1,    16,   0,   96,   30,    Gbk("查字"), kUsual,  NoEvent{}},
          {超级按钮9,     kCloseButton, 外形框5,    2,    454,  0,   48,   30,    close,       kUsual,  Clicked{OnFinderPanelClosed}},
          {超文本浏览框4, kHtmlView,    MainWindow, 8,    504,  168, 104,  64,    {},          kUsual,  CharacterChosen{OnCharacterChosen}},
          {外形框6,       kStrip,       MainWindow, 9,    168,  160, 1800, 30,    {},          kUsual,  NoEvent{}},
          {透明标签9,     kLabel,       外形框6,    1,    16,   0,   96,   30,    Gbk("生字本"), kUsual, NoEvent{}},
          {超级按钮10,    kCloseButton, 外形框6,    2,    454,  0,   48,   30,    close,       kUsual,  Clicked{OnStudyPanelClosed}},
          {超文本浏览框5, kHtmlView,    MainWindow, 10,   616,  168, 104,  64,    {},          kUsual,  CharacterChosen{OnStudyCharacterChosen}},
          {外形框1,       kStrip,       MainWindow, 11,   0,    0,   147,  30,    {},          kUsual,  NoEvent{}},
          {透明标签2,     kLabel,       外形框1,    1,    120,  0,   24,   30,    Gbk("×"),    kCentre, LeftButtonPressed{OnExitLabelPressed}},
          {透明标签1,     kLabel,       外形框1,    2,    9,    0,   31,   30,    Gbk("墨点"), kUsual,  NoEvent{}},
          {透明标签6,     kLabel,       外形框1,    3,    80,   0,   34,   30,    Gbk("查字"), kUsual,  LeftButtonPressed{OnFinderLabelPressed}},
          {透明标签8,     kLabel,       外形框1,    4,    44,   0,   32,   30,    Gbk("生字"), kUsual,  LeftButtonPressed{OnStudyLabelPressed}},
          {按钮2,         kPushButton,  MainWindow, 12,   52,   163, 40,   32,    Gbk("动画"), kUsual,  Clicked{OnAnimationClicked}},
          {按钮1,         kPushButton,  MainWindow, 13,   6,    163, 40,   32,    Gbk("图片"), kUsual,  Clicked{OnPictureClicked}},
          {编辑框1,       kEditField,   MainWindow, 14,   12,   48,  120,  101,   Gbk("春"),   kUsual,  NoEvent{}},
          {按钮3,         kPushButton,  MainWindow, 15,   98,   163, 40,   32,    Gbk("字典"), kUsual,  Clicked{OnDictionaryClicked}},
      },
      // clang-format on
  };
}

}  // namespace

// A function-local static: the first call builds the definition, later calls return that same
// object, and the language makes concurrent first calls wait for the one build.
const WindowDefinition& MainWindowDefinition() {
  static const WindowDefinition definition = BuildMainWindow();
  return definition;
}

}  // namespace modian
