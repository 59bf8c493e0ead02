// The lookup buttons open their panels; the close buttons close them. Each
// handler writes every property in a fixed order and tests nothing: the
// window's size writes resize 超文本浏览框1 as they happen, so the order is
// part of the result.
#include "app/addresses.h"
#include "app/close_panel.h"
#include "app/handlers.h"
#include "app/picture_locator.h"
#include "app/program_state.h"
#include "app/toolkit.h"
#include "text/gbk.h"

namespace modian {

using enum Control;
using enum Property;

namespace {

// Reads the field afresh on each call; OnDictionaryClicked calls it twice, once for the header and
// once for the address.
AnsiText TypedCharacter() { return GetText(编辑框1, kText); }

// For the character 永 with the suffix 字的笔顺 this gives 【永】字的笔顺; an empty suffix gives just 【永】.
AnsiText HeaderText(std::string_view character, std::string_view suffix) {
  return Gbk("【") + AnsiText(character) + Gbk("】") + AnsiText(suffix);
}

}  // namespace

// The view is larger than the 610 x 420 window and placed at -200, -80, so only the middle of the
// page shows. The window's size write also resizes the hidden 超文本浏览框1 to 602 x 390.
void OnDictionaryClicked() {
  SetProperty(超文本浏览框3, kVisible, true);
  SetProperty(外形框4, kVisible, true);
  SetProperty(超文本浏览框1, kVisible, false);
  SetProperty(超文本浏览框2, kVisible, false);
  SetProperty(超文本浏览框3, kHeight, 500);
  SetProperty(超文本浏览框3, kWidth, 840);
  SetProperty(超文本浏览框3, kLeft, -200);
  SetProperty(超文本浏览框3, kTop, -80);
  SetProperty(外形框4, kLeft, 0);
  SetProperty(外形框4, kTop, 0);
  SetProperty(MainWindow, kWidth, 610);
  SetProperty(MainWindow, kHeight, 420);
  SetProperty(透明标签5, kText, HeaderText(TypedCharacter(), ""));
  SetProperty(超文本浏览框3, kAddress, DictionaryAddress(TypedCharacter()));
}

// The window size is written before the explicit size below. That write sets 超文本浏览框1 to 492 x 490
// (500 - 8 by 520 - 30), and the later 510 x 530 replaces it.
void OnAnimationClicked() {
  SetProperty(透明标签4, kText, HeaderText(TypedCharacter(), Gbk("字的笔顺")));
  SetProperty(MainWindow, kWidth, 500);
  SetProperty(MainWindow, kHeight, 520);
  SetProperty(外形框3, kVisible, true);
  SetProperty(外形框4, kVisible, false);
  SetProperty(超文本浏览框3, kVisible, false);
  SetProperty(超文本浏览框1, kVisible, true);
  SetProperty(超文本浏览框2, kVisible, false);
  SetProperty(外形框3, kLeft, 0);
  SetProperty(外形框3, kTop, 0);
  SetProperty(超文本浏览框1, kWidth, 510);
  SetProperty(超文本浏览框1, kHeight, 530);
  SetProperty(超文本浏览框1, kLeft, -5);
  SetProperty(超文本浏览框1, kTop, -5);
  SetProperty(超文本浏览框1, kAddress, AnimationAddress(TypedCharacter()));
}

// LocateStrokePicture blocks on its network request before any part is shown, and it leaves
// StrokeImageUrl set for the address written below.
void OnPictureClicked() {
  SetProperty(透明标签3, kText, HeaderText(TypedCharacter(), Gbk("字的笔顺")));
  LocateStrokePicture();
  SetProperty(超文本浏览框2, kVisible, true);
  SetProperty(外形框4, kVisible, false);
  SetProperty(超文本浏览框3, kVisible, false);
  SetProperty(外形框2, kVisible, true);
  SetProperty(超文本浏览框2, kDisabled, true);
  SetProperty(外形框3, kVisible, false);
  SetProperty(超文本浏览框2, kWidth, 1200);
  SetProperty(超文本浏览框2, kHeight, 1200);
  // The 1200 x 1200 view sits at -10, 15 in a 305 x 335 window, so only its top-left region shows.
  SetProperty(超文本浏览框2, kAddress, StrokeImageUrl.value_or(AnsiText()));
  SetProperty(超文本浏览框2, kLeft, -10);
  SetProperty(超文本浏览框2, kTop, 15);
  SetProperty(外形框2, kLeft, 0);
  SetProperty(MainWindow, kWidth, 305);
  SetProperty(MainWindow, kHeight, 335);
}

// The three close handlers differ only in which strip and view they hide.
void OnDictionaryPanelClosed() { ClosePanel(外形框4, 超文本浏览框3); }

void OnAnimationPanelClosed() { ClosePanel(外形框3, 超文本浏览框1); }

void OnPicturePanelClosed() { ClosePanel(外形框2, 超文本浏览框2); }

}  // namespace modian
