// Script dialogs of a view's page: one at a time, two per page load, none
// from a hidden or disabled view, and the window usable while one is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "app/handlers.h"
#include "app/qt/bounded_dialog_page.h"
#include "app/qt/busy_wait.h"
#include "app/qt/html_view.h"
#include "app/qt/qt_toolkit.h"
#include "app/window_definition.h"
#include "tests/support/wait_for.h"

namespace modian::test {
namespace {

using enum Control;

// Watches for the page's dialogs from the event loop, which keeps running
// while one is open, and hands each new one to `onShown` once.
class DialogWatch {
 public:
  explicit DialogWatch(std::function<void(QDialog&)> onShown)
      : onShown_(std::move(onShown)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }

  int shown() const { return shown_; }
  int mostAtOnce() const { return mostAtOnce_; }

  static std::vector<QDialog*> VisibleDialogs() {
    std::vector<QDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(widget);
          dialog != nullptr && dialog->isVisible()) {
        dialogs.push_back(dialog);
      }
    }
    return dialogs;
  }

 private:
  void Look() {
    const std::vector<QDialog*> dialogs = VisibleDialogs();
    mostAtOnce_ = std::max(mostAtOnce_, static_cast<int>(dialogs.size()));
    for (QDialog* dialog : dialogs) {
      if (!dialog->property("seen").toBool()) {
        dialog->setProperty("seen", true);
        ++shown_;
        onShown_(*dialog);
        // A dialog that nothing the test does can close would hold it for
        // ever; closed from here, the test fails instead.
        QTimer::singleShot(10'000, dialog,
                           [dialog] { dialog->done(QDialog::Rejected); });
        return;
      }
    }
  }

  std::function<void(QDialog&)> onShown_;
  QTimer timer_;
  int shown_ = 0;
  int mostAtOnce_ = 0;
};

// The child's click on the dialog's button that answers yes.
void ClickOk(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  } else {
    dialog.accept();
  }
}

bool WaitForTitle(QWebEnginePage& page, const QString& title) {
  return WaitFor([&] { return page.title() == title; },
                 std::chrono::seconds(30));
}

// A page in a view of its own.
class PageDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    view_.resize(300, 200);
    engine_ = new QWebEngineView(&view_);
    engine_->resize(300, 200);
    page_ = new BoundedDialogPage(profile_, view_, engine_);
    engine_->setPage(page_);
    view_.show();
  }

  QWebEngineProfile profile_;
  QWidget view_;
  QWebEngineView* engine_ = nullptr;
  BoundedDialogPage* page_ = nullptr;
};

TEST_F(PageDialogTest, LoopingDialogsShowTwoOneAtATime) {
  struct Case {
    const char* name;
    const char* script;
    const char* title;
  };
  const Case cases[] = {
      {"alert", "for (let i = 0; i < 20; ++i) alert('第' + i + '次');", "done"},
      {"confirm",
       "let yes = 0; for (let i = 0; i < 20; ++i) if (confirm('好吗')) ++yes;"
       "document.title = 'done ' + yes;",
       "done 2"},
      {"prompt",
       "let given = ''; for (let i = 0; i < 20; ++i) given += prompt('字', "
       "'a') ?? '-';"
       "document.title = 'done ' + given;",
       "done aa"
       "------------------"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DialogWatch watch(ClickOk);
    page_->setHtml(QStringLiteral("<script>%1 if (!document.title) "
                                  "document.title = 'done';</script>")
                       .arg(QString::fromUtf8(c.script)));
    EXPECT_TRUE(WaitForTitle(*page_, QString::fromUtf8(c.title)))
        << page_->title().toStdString();
    EXPECT_EQ(watch.shown(), BoundedDialogPage::kDialogsPerLoad);
    EXPECT_EQ(watch.mostAtOnce(), 1);
  }
}

TEST_F(PageDialogTest, HiddenOrDisabledViewClosesItsDialogAndShowsNone) {
  struct Case {
    const char* name;
    std::function<void(QWidget&)> act;
  };
  const Case cases[] = {
      {"hidden", [](QWidget& view) { view.hide(); }},
      {"disabled", [](QWidget& view) { view.setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_.setEnabled(true);
    view_.show();
    DialogWatch watch([&](QDialog&) { c.act(view_); });
    const QString done = QStringLiteral("done ") + QString::fromUtf8(c.name);
    page_->setHtml(QStringLiteral("<script>alert('一'); alert('二');"
                                  " document.title = '%1';</script>")
                       .arg(done));
    EXPECT_TRUE(WaitForTitle(*page_, done));
    EXPECT_EQ(watch.shown(), 1);
    EXPECT_TRUE(DialogWatch::VisibleDialogs().empty());
  }
}

// While a lookup holds the thread, the clicks and keys that would answer a
// dialog are dropped when it ends.
TEST_F(PageDialogTest, BusyWindowShowsNone) {
  BusyWait busy;
  busy.Begin();
  DialogWatch watch([](QDialog& dialog) { dialog.reject(); });
  page_->setHtml(QStringLiteral(
      "<script>alert('一'); document.title = 'busy';</script>"));
  EXPECT_TRUE(WaitForTitle(*page_, QStringLiteral("busy")));
  busy.End();
  EXPECT_EQ(watch.shown(), 0);
}

// The engine's question before a page with a beforeunload handler is left.
class LeavingPage : public BoundedDialogPage {
 public:
  using BoundedDialogPage::BoundedDialogPage;
  bool AskToLeave() {
    return javaScriptConfirm(
        QUrl(), QCoreApplication::translate(
                    "QWebEnginePage",
                    "Are you sure you want to leave this page? Changes that "
                    "you made may not be saved."));
  }
};

TEST_F(PageDialogTest, LeavingThePageAsksNothing) {
  LeavingPage page(profile_, view_, nullptr);
  DialogWatch watch([](QDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(page.AskToLeave());
  QTest::qWait(100);
  EXPECT_EQ(watch.shown(), 0);
}

// The real window: its controls work while a page's dialog is open.
class WindowDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    InstallToolkit(&toolkit_);
    toolkit_.LoadWindow(MainWindowDefinition());
    ASSERT_NE(toolkit_.Widget(MainWindow), nullptr);
    Click(按钮3);
    page_ = dynamic_cast<HtmlView*>(toolkit_.Widget(超文本浏览框3))
                ->Engine()
                ->page();
  }
  void TearDown() override { InstallToolkit(nullptr); }

  void Click(Control button) {
    QWidget* widget = toolkit_.Widget(button);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  }

  // A page whose dialogs come one after another.
  void ShowAlertLoop() {
    page_->setHtml(
        QStringLiteral("<script>for (let i = 0; i < 20; ++i) alert('别走');"
                       " document.title = 'done';</script>"));
  }

  QtToolkit toolkit_;
  QWebEnginePage* page_ = nullptr;
};

TEST_F(WindowDialogTest, CloseButtonWorksWhileADialogIsOpen) {
  bool modal = true;
  DialogWatch watch([&](QDialog&) {
    modal = QApplication::activeModalWidget() != nullptr;
    Click(超级按钮1);
  });
  ShowAlertLoop();
  ASSERT_TRUE(WaitForTitle(*page_, QStringLiteral("done")));
  EXPECT_FALSE(modal) << "the dialog blocks the window";
  EXPECT_EQ(toolkit_.Widget(MainWindow)->size(), QSize(145, 210));
  EXPECT_EQ(watch.shown(), 1);
  EXPECT_TRUE(DialogWatch::VisibleDialogs().empty());
}

TEST_F(WindowDialogTest, EscapeWorksWhileADialogIsOpen) {
  DialogWatch watch([&](QDialog&) {
    QTest::keyClick(toolkit_.Widget(MainWindow), Qt::Key_Escape);
  });
  ShowAlertLoop();
  ASSERT_TRUE(WaitForTitle(*page_, QStringLiteral("done")));
  EXPECT_FALSE(toolkit_.Widget(MainWindow)->isVisible());
  EXPECT_EQ(watch.shown(), 1);
  EXPECT_TRUE(DialogWatch::VisibleDialogs().empty());
}

// "×" ends the program at once, so it is pressed in a process of its own.
TEST(WindowDialogDeathTest, ExitMarkWorksWhileADialogIsOpen) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        QtToolkit toolkit;
        InstallToolkit(&toolkit);
        toolkit.LoadWindow(MainWindowDefinition());
        QWidget* dictionary = toolkit.Widget(按钮3);
        QTest::mouseClick(dictionary, Qt::LeftButton, {},
                          dictionary->rect().center());
        DialogWatch watch([&](QDialog&) {
          QTest::mousePress(toolkit.Widget(透明标签2), Qt::LeftButton, {},
                            QPoint(12, 15));
        });
        dynamic_cast<HtmlView*>(toolkit.Widget(超文本浏览框3))
            ->Engine()
            ->page()
            ->setHtml(
                QStringLiteral("<script>for (;;) alert('别走');</script>"));
        // Runs on inside the dialog's wait too: the press did not end the
        // program.
        QTimer::singleShot(20'000, [] { std::_Exit(3); });
        QTest::qWait(30'000);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace modian::test
