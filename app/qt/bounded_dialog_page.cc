/*
 * Keeps a page's script dialogs from blocking the window. Each alert, confirm or prompt is shown
 * non-modal and awaited in a nested event loop. A program-wide count lets only one dialog be open
 * at a time, and a per-page count stops showing dialogs after kDialogsPerLoad dismissals. The page
 * watches its view through an event filter and closes the open dialog when the view hides or is
 * disabled; a main-frame navigation also closes it and resets the count. CloseDialog raises
 * closing_, so a dialog it rejects is not counted as dismissed by the child.
 */
#include "app/qt/bounded_dialog_page.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace modian {

namespace {

const char kTitle[] = "网页消息";

// Dialogs open anywhere in the program; one at a time keeps their waits
// from nesting.
int openDialogs = 0;

// What the engine asks through javaScriptConfirm when a page would hold the
// child with its beforeunload handler.
bool IsLeavePageQuestion(const QString& message) {
  // Compares against the engine's own text passed through translate, so the check matches whatever
  // translation of QWebEnginePage the application has loaded.
  return message ==
         QCoreApplication::translate(
             "QWebEnginePage",
             "Are you sure you want to leave this page? Changes that you made "
             "may not be saved.");
}

QMessageBox* MessageDialog(QWidget* parent, const QString& message,
                           bool withCancel) {
  // The dialog is parented to the view's window and deleted later by Ask. Esc maps to Cancel when
  // there is one and to Ok otherwise, so Esc answers either kind.
  auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromUtf8(kTitle),
                              message, QMessageBox::Ok, parent);
  // Plain text, so any markup in the page's message is shown as written rather than rendered.
  box->setTextFormat(Qt::PlainText);
  box->button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
  if (withCancel) {
    box->addButton(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
  }
  box->setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
  return box;
}

}  // namespace

BoundedDialogPage::BoundedDialogPage(QWebEngineProfile& profile, QWidget& view,
                                     QObject* parent)
    : QWebEnginePage(&profile, parent), view_(view) {
  // The filter is installed at construction, so every hide or disable of the view reaches
  // eventFilter.
  view_.installEventFilter(this);
}

BoundedDialogPage::~BoundedDialogPage() { CloseDialog(); }

bool BoundedDialogPage::acceptNavigationRequest(const QUrl& url,
                                                NavigationType type,
                                                bool isMainFrame) {
  // Only a main-frame navigation resets the count; a subframe that loads leaves the open dialog
  // and dismissed_ as they are.
  if (isMainFrame) {
    CloseDialog();
    dismissed_ = 0;
  }
  return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

bool BoundedDialogPage::MayShowDialog() const {
  // The busy cursor: a handler holds the thread, and the clicks and keys
  // that would answer a dialog are dropped when it is done.
  const bool busy = QApplication::overrideCursor() != nullptr;
  return !busy && openDialogs == 0 && dismissed_ < kDialogsPerLoad &&
         view_.isVisible() && view_.isEnabled();
}

void BoundedDialogPage::Ask(QDialog* dialog) {
  // The QPointer turns null if the dialog is destroyed while the loop waits; deleteLater is then
  // skipped.
  QPointer<QDialog> shown = dialog;
  QEventLoop answered;
  // finished fires for Ok, Cancel, Esc, closing the dialog's window and CloseDialog's reject
  // alike; closing_ keeps only the last of these out of dismissed_.
  connect(dialog, &QDialog::finished, &answered, [&] {
    if (!closing_) ++dismissed_;
    answered.quit();
  });
  // Non-modal, so the rest of the window still takes clicks and keys while exec waits below.
  dialog->setWindowModality(Qt::NonModal);
  open_ = dialog;
  // openDialogs goes up before show and down only after the loop returns, so MayShowDialog refuses
  // every other page's dialog in the meantime.
  ++openDialogs;
  dialog->show();
  answered.exec();
  --openDialogs;
  // Its answer is read before the event loop deletes it.
  if (shown) shown->deleteLater();
}

void BoundedDialogPage::CloseDialog() {
  if (!open_) return;
  closing_ = true;
  // reject emits finished before it returns, so closing_ is still true while Ask's lambda runs;
  // Ask's loop then quits.
  open_->reject();
  closing_ = false;
}

bool BoundedDialogPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_ &&
      (event->type() == QEvent::Hide ||
       (event->type() == QEvent::EnabledChange && !view_.isEnabled()))) {
    CloseDialog();
  }
  return QWebEnginePage::eventFilter(watched, event);
}

void BoundedDialogPage::javaScriptAlert(const QUrl&, const QString& message) {
  if (!MayShowDialog()) return;
  Ask(MessageDialog(view_.window(), message, false));
}

bool BoundedDialogPage::javaScriptConfirm(const QUrl&, const QString& message) {
  // A true answer lets the page leave without showing anything, whatever MayShowDialog would say.
  if (IsLeavePageQuestion(message)) return true;
  if (!MayShowDialog()) return false;
  QPointer<QMessageBox> box = MessageDialog(view_.window(), message, true);
  Ask(box);
  // box is tested again because the dialog may be gone once Ask returns; a null box or any answer
  // other than Ok gives false.
  return box && box->clickedButton() == box->button(QMessageBox::Ok);
}

bool BoundedDialogPage::javaScriptPrompt(const QUrl&, const QString& message,
                                         const QString& defaultValue,
                                         QString* result) {
  if (!MayShowDialog()) return false;
  QPointer<QInputDialog> dialog = new QInputDialog(view_.window());
  dialog->setWindowTitle(QString::fromUtf8(kTitle));
  dialog->setLabelText(message);
  dialog->setTextValue(defaultValue);
  dialog->setOkButtonText(QStringLiteral("确定"));
  dialog->setCancelButtonText(QStringLiteral("取消"));
  Ask(dialog);
  // result is written only on Ok, so on any other outcome the caller's value is left as it was.
  const bool accepted = dialog && dialog->result() == QDialog::Accepted;
  if (accepted && result != nullptr) *result = dialog->textValue();
  return accepted;
}

}  // namespace modian
