/*
 * Fakes the window toolkit for handler tests. Every request is appended as a readable line to
 * operations, and property values live in a map of ControlState that reads answer from. LoadWindow
 * seeds that map and keeps a pointer to the WindowDefinition, whose handlers the user-side calls
 * then run, so LoadWindow must come first. Size changes to the main window run onResized, and
 * EndProgram runs the registered exit hooks before throwing ProgramEnded.
 */
#include "tests/support/recording_toolkit.h"

#include <stdexcept>
#include <string_view>

#include "text/code_page.h"

namespace modian::test {
namespace {

std::string_view PropertyName(Property property) {
  switch (property) {
    case Property::kLeft: return "left";
    case Property::kTop: return "top";
    case Property::kWidth: return "width";
    case Property::kHeight: return "height";
    case Property::kVisible: return "visible";
    case Property::kDisabled: return "disabled";
    case Property::kText: return "text";
    case Property::kAddress: return "address";
  }
  return "?";
}

}  // namespace

const ControlDefinition* FindControl(const WindowDefinition& window,
                                     Control control) {
  for (const ControlDefinition& row : window.controls) {
    if (row.name == control) return &row;
  }
  return nullptr;
}

std::string Describe(const PropertyValue& value) {
  // Numbers print in decimal and flags as true or false. Anything else is taken as AnsiText,
  // converted to UTF-8 and put in double quotes, so the number 5 gives 5 but the text 5 gives "5".
  if (const int* number = std::get_if<int>(&value)) {
    return std::to_string(*number);
  }
  if (const bool* on = std::get_if<bool>(&value)) return *on ? "true" : "false";
  return "\"" + AnsiToUtf8(std::get<AnsiText>(value)) + "\"";
}

RecordingToolkit::RecordingToolkit() { InstallToolkit(this); }

RecordingToolkit::~RecordingToolkit() { InstallToolkit(nullptr); }

void RecordingToolkit::SetProperty(Control control, Property property,
                                   const PropertyValue& value) {
  operations.push_back(std::string(ControlName(control)) + "." +
                       std::string(PropertyName(property)) +
                       " := " + Describe(value));
  // operator[] makes a default ControlState for a control not seen since LoadWindow. std::get
  // throws std::bad_variant_access when the value's kind does not match the property, and by then
  // the operation is already logged.
  ControlState& target = state[control];
  switch (property) {
    case Property::kLeft: target.left = std::get<int>(value); break;
    case Property::kTop: target.top = std::get<int>(value); break;
    case Property::kWidth: target.width = std::get<int>(value); break;
    case Property::kHeight: target.height = std::get<int>(value); break;
    case Property::kVisible: target.visible = std::get<bool>(value); break;
    case Property::kDisabled: target.disabled = std::get<bool>(value); break;
    case Property::kText: target.text = std::get<AnsiText>(value); break;
    case Property::kAddress: target.address = std::get<AnsiText>(value); break;
  }
  // Width and height are set one at a time, so setting both runs onResized twice, each time with
  // the map already updated.
  if (control == Control::MainWindow &&
      (property == Property::kWidth || property == Property::kHeight) &&
      window_ != nullptr && window_->onResized != nullptr) {
    window_->onResized();
  }
}

PropertyValue RecordingToolkit::GetProperty(Control control,
                                            Property property) {
  const ControlState& source = state[control];
  switch (property) {
    case Property::kLeft: return source.left;
    case Property::kTop: return source.top;
    case Property::kWidth: return source.width;
    case Property::kHeight: return source.height;
    case Property::kVisible: return source.visible;
    case Property::kDisabled: return source.disabled;
    case Property::kText: return source.text;
    case Property::kAddress: return source.address;
  }
  return 0;
}

void RecordingToolkit::SetFocus(Control control) {
  operations.push_back("focus " + std::string(ControlName(control)));
  focus = control;
}

void RecordingToolkit::EndProgram(int exitCode) {
  operations.push_back("end program " + std::to_string(exitCode));
  // The hooks run before the throw, so a test that catches ProgramEnded already sees their
  // effects. The throw unwinds the handler that asked to end the program.
  RunExitHooks();
  throw ProgramEnded{exitCode};
}

void RecordingToolkit::RegisterExitHook(void (*hook)()) {
  operations.push_back("register exit hook");
  exitHooks_.push_back(hook);
}

void RecordingToolkit::LoadWindow(const WindowDefinition& window) {
  operations.push_back("load window");
  // Only the pointer is kept, so the definition has to outlive every later Click or size change.
  // The map is rebuilt: visibility, disabled state and address go back to their defaults, and a
  // control listed twice takes its last row.
  window_ = &window;
  state.clear();
  state[Control::MainWindow] = ControlState{};
  state[Control::MainWindow].width = window.width;
  state[Control::MainWindow].height = window.height;
  for (const ControlDefinition& row : window.controls) {
    ControlState& control = state[row.name];
    control = ControlState{};
    control.left = row.left;
    control.top = row.top;
    control.width = row.width;
    control.height = row.height;
    control.text = row.text;
  }
  if (window.onCreated != nullptr) window.onCreated();
  if (window.onResized != nullptr) window.onResized();
  operations.push_back("shown");
}

void RecordingToolkit::RunMessageLoop() {
  operations.push_back("message loop");
  // Clicks are delivered in order. A handler that ends the program throws out of this loop, and
  // then "window destroyed" is not logged.
  for (Control control : clicksDuringLoop) Click(control);
  operations.push_back("window destroyed");
}

void RecordingToolkit::BeginWait() { operations.push_back("wait begins"); }

void RecordingToolkit::EndWait() { operations.push_back("wait ends"); }

void RecordingToolkit::Click(Control control) {
  // window_ is dereferenced without a check, so LoadWindow must have run, and an unknown control
  // throws std::logic_error. The row's event holds one alternative, so at most one handler runs,
  // and a press handler gets position 0, 0 and no keys.
  const ControlDefinition* row = FindControl(*window_, control);
  if (row == nullptr) throw std::logic_error("no such control");
  if (const auto* pressed = std::get_if<LeftButtonPressed>(&row->event)) {
    pressed->handler(0, 0, 0);
  }
  if (const auto* clicked = std::get_if<Clicked>(&row->event)) {
    clicked->handler();
  }
}

void RecordingToolkit::PressLeftButton(Control control, int x, int y,
                                       int keys) {
  const ControlDefinition* row = FindControl(*window_, control);
  if (row == nullptr) throw std::logic_error("no such control");
  if (const auto* pressed = std::get_if<LeftButtonPressed>(&row->event)) {
    pressed->handler(x, y, keys);
  }
}

void RecordingToolkit::ChooseCharacter(Control view, const AnsiText& character) {
  const ControlDefinition* row = FindControl(*window_, view);
  if (row == nullptr) throw std::logic_error("no such control");
  operations.push_back("typed " + Describe(character));
  // The edit box text is stored directly, not through SetProperty, so no ":=" operation appears
  // for it.
  state[Control::编辑框1].text = character;
  if (const auto* chosen = std::get_if<CharacterChosen>(&row->event)) {
    chosen->handler();
  }
}

void RecordingToolkit::ChangeSizeFromOutside(int width, int height) {
  // Unlike SetProperty, this logs nothing, so the operations list holds only what the program
  // itself asked for.
  state[Control::MainWindow].width = width;
  state[Control::MainWindow].height = height;
  if (window_->onResized != nullptr) window_->onResized();
}

void RecordingToolkit::RunExitHooks() {
  ++exitHookRuns;
  for (void (*hook)() : exitHooks_) hook();
}

}  // namespace modian::test
