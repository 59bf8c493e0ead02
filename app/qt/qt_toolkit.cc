/*
 * Builds the main window and its controls from a window definition and carries out the handlers'
 * property reads and writes on them, keyed by Control in widgets_. LoadWindow creates the web
 * profile on first use, builds each control under its parent, stacks them, and only then turns on
 * deliveringEvents_, which every event path checks before calling a handler. DestroyWindow tears
 * down the views before the window and the profile after both, and the exit hooks run once,
 * whichever ending comes first.
 */
#include "app/qt/qt_toolkit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <algorithm>
#include <utility>
#include <cstdio>
#include <unistd.h>

#include "app/qt/close_button.h"
#include "app/qt/edit_field.h"
#include "app/qt/exit_hook_report.h"
#include "app/qt/first_show_report.h"
#include "app/qt/html_view.h"
#include "app/qt/label.h"
#include "app/qt/lone_picture_style.h"
#include "app/qt/own_page_escape.h"
#include "app/qt/strip.h"
#include "app/qt/termination_signals.h"
#include "app/qt/text_bridge.h"
#include "app/qt/top_level_window.h"
#include "app/qt/window_drag.h"
#include "app/qt/pages/page_scheme.h"

namespace modian {

namespace {

// What each view shows, from the program's own data, when its site fails.
constexpr std::pair<Control, OfflinePage> kOfflinePages[] = {
    {Control::超文本浏览框3, OfflinePage::kDictionary},
    {Control::超文本浏览框1, OfflinePage::kAnimation},
    {Control::超文本浏览框2, OfflinePage::kPicture},
};

}  // namespace

QtToolkit::QtToolkit() = default;

QtToolkit::~QtToolkit() {
  DestroyWindow();
  profile_.reset();
}

QWidget* QtToolkit::Widget(Control control) const {
  const auto found = widgets_.find(control);
  // QPointer's data() is null once the widget is deleted, so a destroyed control reads as missing.
  return found == widgets_.end() ? nullptr : found->second.data();
}

void QtToolkit::Deliver(void (*handler)()) {
  if (deliveringEvents_ && handler != nullptr) handler();
}

void QtToolkit::LoadWindow(const WindowDefinition& window) {
  deliveringEvents_ = false;
  // The profile outlives each window, so only the first LoadWindow creates it and installs the
  // pages.
  if (!profile_) {
    // No storage name: nothing is kept on disk between runs.
    profile_ = std::make_unique<QWebEngineProfile>();
    // The views show the program's own pages instead.
    profile_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled,
                                       false);
    InstallPages(*profile_);
    DrawLonePicturesAtTopLeft(*profile_);
    // After the engine has started, which sets them back to their defaults.
    terminationSignals_ = std::make_unique<TerminationSignals>([this] {
      // window_ is a QPointer, so a signal that arrives once the window is gone does nothing.
      if (window_) window_->close();
    });
  }

  auto* top = new TopLevelWindow();
  window_ = top;
  // Registered first, so rows whose parent is MainWindow find it in BuildControl.
  widgets_[Control::MainWindow] = top;
  top->setObjectName(QStringLiteral("MainWindow"));
  top->setWindowTitle(ToQString(window.title));
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Centred on the primary screen: for a 1920x1080 screen and an 800x600 window, the corner is
  // (560, 240). Without a screen the area equals the window, which places it at (0, 0).
  const QRect area = screen != nullptr
                         ? screen->geometry()
                         : QRect(0, 0, window.width, window.height);
  top->setFixedSize(window.width, window.height);
  top->move(area.x() + (area.width() - window.width) / 2,
            area.y() + (area.height() - window.height) / 2);
  drag_ = new WindowDrag(*top);
  top->installEventFilter(drag_);
  new OwnPageEscape(*top);

  // Rows are built in definition order, and a row whose parent has not been built yet is dropped,
  // so parents must come before their children.
  for (const ControlDefinition& row : window.controls) BuildControl(row);

  // Raised from the bottom up, so that stack 1 ends on top of its siblings.
  std::vector<const ControlDefinition*> bottomFirst;
  for (const ControlDefinition& row : window.controls) {
    bottomFirst.push_back(&row);
  }
  // Sorted by descending stack and stable among equals: stacks 3, 1, 2 are raised in the order 3,
  // 2, 1, and the last one raised is on top.
  std::stable_sort(bottomFirst.begin(), bottomFirst.end(),
                   [](const ControlDefinition* a, const ControlDefinition* b) {
                     return a->stack > b->stack;
                   });
  for (const ControlDefinition* row : bottomFirst) {
    if (QWidget* widget = Widget(row->name)) widget->raise();
  }

  // The handler is copied into the lambda; Deliver drops the call while delivery is off.
  top->onSizeChanged = [this, handler = window.onResized] { Deliver(handler); };
  // Delivery is turned off as soon as closing starts, so size changes during teardown reach no
  // handler.
  top->onClosing = [this] { deliveringEvents_ = false; };
  ReportFirstShowIfAsked(*top);

  // Delivery is turned on only once every control exists, so onCreated sees a complete window.
  deliveringEvents_ = true;
  // No handler can take the window away: the one end it can ask for,
  // EndProgram, does not return.
  Deliver(window.onCreated);
  // Run once before show, so the resize handler sees the starting size.
  top->RaiseSizeChanged();
  top->show();
  top->activateWindow();
}

void QtToolkit::BuildControl(const ControlDefinition& row) {
  QWidget* parent = Widget(row.parent);
  // Nothing is built or registered for a row whose parent is missing.
  if (parent == nullptr) return;
  QWidget* widget = nullptr;
  switch (row.kind) {
    case Kind::kStrip: {
      widget = new Strip(parent);
      widget->installEventFilter(drag_);
      break;
    }
    case Kind::kLabel: {
      auto* label = new Label(parent);
      label->setText(ToQString(row.text));
      if (row.align == Align::kCentre) label->setAlignment(Qt::AlignCenter);
      // A label delivers only a left-button press; any other event kind on its row is ignored.
      if (const auto* pressed = std::get_if<LeftButtonPressed>(&row.event)) {
        label->onLeftButtonPressed = [this, handler = pressed->handler](
                                         int x, int y, int keys) {
          if (deliveringEvents_ && handler != nullptr) handler(x, y, keys);
        };
      }
      widget = label;
      break;
    }
    case Kind::kCloseButton:
    case Kind::kPushButton: {
      QPushButton* button = row.kind == Kind::kCloseButton
                                ? CreateCloseButton(parent)
                                : new QPushButton(parent);
      button->setText(ToQString(row.text));
      if (const auto* clicked = std::get_if<Clicked>(&row.event)) {
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, handler = clicked->handler] { Deliver(handler); });
      }
      widget = button;
      break;
    }
    case Kind::kHtmlView: {
      auto* view = new HtmlView(*profile_, parent);
      // Matched by control name; only the view given the animation page also warms up the player.
      for (const auto& [control, page] : kOfflinePages) {
        if (control != row.name) continue;
        view->SetOfflinePage(page);
        if (page == OfflinePage::kAnimation) view->WarmUpPlayerWhenIdle();
      }
      if (const auto* chosen = std::get_if<CharacterChosen>(&row.event)) {
        view->onCharacterChosen = [this, handler = chosen->handler](
                                      const QString& character) {
          // The character is typed into the field before the handler runs, so the handler can read
          // it from 编辑框1.
          if (!deliveringEvents_) return;
          TypeIntoField(character);
          Deliver(handler);
        };
      }
      widget = view;
      break;
    }
    case Kind::kEditField: {
      QLineEdit* field = CreateEditField(parent);
      field->setText(ToQString(row.text));
      field->setCursorPosition(0);
      widget = field;
      break;
    }
  }
  const std::string_view name = ControlName(row.name);
  widget->setObjectName(QString::fromUtf8(
      name.data(), static_cast<qsizetype>(name.size())));
  widget->setGeometry(row.left, row.top, row.width, row.height);
  widgets_[row.name] = widget;
}

void QtToolkit::TypeIntoField(const QString& text) {
  auto* field = qobject_cast<QLineEdit*>(Widget(Control::编辑框1));
  if (field == nullptr) return;
  // In place of what the field holds, as typing over it selected would.
  field->selectAll();
  field->insert(text);
}

void QtToolkit::SetProperty(Control control, Property property,
                            const PropertyValue& value) {
  QWidget* widget = Widget(control);
  if (widget == nullptr) return;
  // Each property reads one alternative of the variant, and a value of the wrong kind, such as an
  // int for kVisible, changes nothing.
  const int* number = std::get_if<int>(&value);
  const bool* on = std::get_if<bool>(&value);
  const AnsiText* text = std::get_if<AnsiText>(&value);
  switch (property) {
    case Property::kLeft:
      if (number) widget->move(*number, widget->y());
      return;
    case Property::kTop:
      if (number) widget->move(widget->x(), *number);
      return;
    case Property::kWidth:
    case Property::kHeight: {
      if (!number) return;
      // The size is set one side at a time and keeps the other: kWidth 500 on a 300x200 widget
      // gives 500x200.
      QSize size = widget->size();
      if (property == Property::kWidth) {
        size.setWidth(*number);
      } else {
        size.setHeight(*number);
      }
      if (control == Control::MainWindow) {
        window_->ResizeByProgram(size);
      } else {
        widget->resize(size);
      }
      return;
    }
    case Property::kVisible:
      if (on) widget->setVisible(*on);
      return;
    case Property::kDisabled:
      // The property is "disabled", so it sets the inverse of Qt's enabled flag.
      if (on) widget->setEnabled(!*on);
      return;
    case Property::kText:
      if (!text) return;
      if (control == Control::MainWindow) {
        widget->setWindowTitle(ToQString(*text));
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(*text));
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        button->setText(ToQString(*text));
      } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->setText(ToQString(*text));
      }
      return;
    case Property::kAddress:
      if (!text) return;
      if (auto* view = dynamic_cast<HtmlView*>(widget)) {
        // The handler built the address from the edit field's character.
        const auto* field =
            qobject_cast<const QLineEdit*>(Widget(Control::编辑框1));
        // When 编辑框1 is gone, an empty string is passed in place of its text.
        view->SetAddress(*text, field != nullptr ? field->text() : QString());
      }
      return;
  }
}

PropertyValue QtToolkit::GetProperty(Control control, Property property) {
  const QWidget* widget = Widget(control);
  // A missing control reads as 0 whatever the property asked for.
  if (widget == nullptr) return 0;
  switch (property) {
    case Property::kLeft: return widget->x();
    case Property::kTop: return widget->y();
    case Property::kWidth: return widget->width();
    case Property::kHeight: return widget->height();
    // isHidden is true only for a widget hidden itself, so a control whose parent is hidden still
    // reads as visible.
    case Property::kVisible: return !widget->isHidden();
    case Property::kDisabled: return !widget->isEnabled();
    case Property::kText:
      if (control == Control::MainWindow) {
        return FromQString(widget->windowTitle());
      } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return FromQString(label->text());
      } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return FromQString(button->text());
      } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
        return FromQString(field->text());
      }
      // Widgets without text, such as strips and views, read as empty text.
      return AnsiText();
    case Property::kAddress:
      if (const auto* view = dynamic_cast<const HtmlView*>(widget)) {
        return view->Address();
      }
      return AnsiText();
  }
  // Reached only for a property outside the enum.
  return 0;
}

void QtToolkit::SetFocus(Control control) {
  if (QWidget* widget = Widget(control)) widget->setFocus(Qt::OtherFocusReason);
}

void QtToolkit::RegisterExitHook(void (*hook)()) {
  // Null hooks are ignored; a hook registered twice runs twice.
  if (hook != nullptr) exitHooks_.push_back(hook);
}

void QtToolkit::RunMessageLoop() {
  // With no window, or a hidden one, no loop runs and teardown follows at once.
  if (window_ && !window_->isHidden()) QApplication::exec();
  deliveringEvents_ = false;
  DestroyWindow();
}

void QtToolkit::BeginWait() { busy_.Begin(); }

void QtToolkit::EndWait() { busy_.End(); }

void QtToolkit::EndProgram(int exitCode) {
  deliveringEvents_ = false;
  DestroyWindow();
  RunExitHooks();
  // Flushes stdio, which _exit would otherwise discard.
  std::fflush(nullptr);
  // Returning into the event that asked for the end would run Qt and the web
  // engine on with their window gone; nothing is left to tear down.
  _exit(exitCode);
}

int QtToolkit::Finish(int exitCode) {
  deliveringEvents_ = false;
  DestroyWindow();
  // The profile goes after DestroyWindow has deleted the views that use it, and before the hooks
  // run.
  profile_.reset();
  RunExitHooks();
  return exitCode;
}

void QtToolkit::DestroyWindow() {
  if (!window_) return;
  // Hidden first, so the window is not seen while its children are deleted.
  window_->hide();
  // Views first: their pages must go before the profile they belong to.
  for (auto& [control, widget] : widgets_) {
    // Other widgets are deleted with the window as its children, and their QPointers in widgets_
    // turn null.
    if (dynamic_cast<HtmlView*>(widget.data()) != nullptr) delete widget.data();
  }
  delete window_.data();
  // Cleared, so Widget returns nullptr for every control until the next LoadWindow.
  widgets_.clear();
}

void QtToolkit::RunExitHooks() {
  if (exitHooksRun_) return;
  // Set before any hook runs, so a hook that calls EndProgram does not run the hooks again.
  exitHooksRun_ = true;
  for (void (*hook)() : exitHooks_) {
    hook();
    ReportExitHookIfAsked();
  }
}

}  // namespace modian
