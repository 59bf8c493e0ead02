// The window definition of MainWindow: the window's own properties and one
// row per control, as the toolkit builds them.
#pragma once

#include <variant>
#include <vector>

#include "app/control.h"
#include "text/types.h"

namespace modian {

enum class Kind {
  kStrip,
  kLabel,
  kCloseButton,
  kHtmlView,
  kPushButton,
  kEditField,
};

// Where a control's text stands: kUsual as its kind places it (a label's at
// the left, a button's in the middle); kCentre in the middle of a label.
enum class Align { kUsual, kCentre };

// The event a control raises and the handler it runs.
struct NoEvent {};
struct Clicked {
  void (*handler)();
};
struct LeftButtonPressed {
  void (*handler)(int x, int y, int keys);
};
// The page of an HTML view has chosen a character, which the toolkit has
// typed into 编辑框1 as the keyboard would.
struct CharacterChosen {
  void (*handler)();
};
using ControlEvent =
    std::variant<NoEvent, Clicked, LeftButtonPressed, CharacterChosen>;

struct ControlDefinition {
  Control name;
  Kind kind;
  Control parent;
  int stack;  // 1 is the topmost among the controls sharing `parent`
  int left;
  int top;
  int width;
  int height;
  AnsiText text;
  Align align;
  ControlEvent event;
};

struct WindowDefinition {
  AnsiText title;
  int width;  // the size when created; only serves to place the window
  int height;
  void (*onCreated)();
  void (*onResized)();
  std::vector<ControlDefinition> controls;  // in the window's stacking order
};

const WindowDefinition& MainWindowDefinition();

}  // namespace modian
