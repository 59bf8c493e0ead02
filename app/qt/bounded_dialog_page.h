// The page of an HTML view, whose script dialogs (alert, confirm, prompt)
// cannot hold the child: the window goes on working while one is open.
#pragma once

#include <QPointer>
#include <QWebEnginePage>

class QDialog;
class QWidget;
class QWebEngineProfile;

namespace modian {

// Its dialogs stand beside the window without blocking it, so that "关闭",
// Esc, "×" and the close command keep working; the page's script waits for
// the answer meanwhile. At most one such dialog is open in the program at a
// time. No dialog is shown while `view` is hidden or disabled, and hiding or
// disabling it closes the one that is open; none either while the
// application shows the busy cursor (BusyWait). Once the child has dismissed
// kDialogsPerLoad of them, the page shows no more until it loads again. A
// dialog that is not shown answers as if dismissed: confirm and prompt give
// false. Leaving the page never asks.
class BoundedDialogPage : public QWebEnginePage {
 public:
  static constexpr int kDialogsPerLoad = 2;

  BoundedDialogPage(QWebEngineProfile& profile, QWidget& view, QObject* parent);
  ~BoundedDialogPage() override;

 protected:
  void javaScriptAlert(const QUrl& origin, const QString& message) override;
  bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
  bool javaScriptPrompt(const QUrl& origin, const QString& message,
                        const QString& defaultValue, QString* result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A new page in the main frame starts its count of dialogs afresh.
  bool acceptNavigationRequest(const QUrl& url, NavigationType type,
                               bool isMainFrame) override;

 private:
  bool MayShowDialog() const;
  // Shows `dialog` and waits for the answer while the event loop runs on;
  // the dialog is deleted once the event loop is back.
  void Ask(QDialog* dialog);
  void CloseDialog();

  QWidget& view_;
  int dismissed_ = 0;
  QPointer<QDialog> open_;
  // The open dialog is being closed by the page, not by the child.
  bool closing_ = false;
};

}  // namespace modian
