// An embedded web view navigated by writing its address. Until the first
// address it is a white area like about:blank: the web engine's view, and
// the renderer process it starts, are made only then.
// A view given an offline page never shows the engine's error page: when its
// address cannot be loaded, it shows the character from the program's data.
#pragma once

#include <QLabel>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/qt/pages/offline_pages.h"
#include "text/types.h"

class QWebEngineLoadingInfo;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace modian {

class HtmlView : public QWidget {
 public:
  HtmlView(QWebEngineProfile& profile, QWidget* parent);

  // What the view shows for `character` when an address cannot be loaded:
  // no answer within kSitePatienceMs, a network or certificate failure, an
  // address that names no site; for the picture page also an HTTP error.
  void SetOfflinePage(OfflinePage page) { offlinePage_ = page; }

  // Loads the Flash player ahead of the first ".swf" address, once the view
  // has been shown and the window has had time to draw itself; unless an
  // address comes first.
  void WarmUpPlayerWhenIdle();

  // Starts navigating to `address` and returns at once; the empty address
  // shows about:blank. The engine receives the address exactly as written:
  // percent escapes are neither decoded nor re-encoded. `character` is what
  // the address was built for, shown from the program's data if need be.
  void SetAddress(const AnsiText& address, const QString& character = {});
  // What SetAddress was last given; empty until then.
  const AnsiText& Address() const { return address_; }

  // The engine's view; nullptr until the first address.
  QWebEngineView* Engine() const { return engine_; }

  // Runs when one of the program's own pages shown in the view has chosen a
  // character (app/qt/pages/finder_choice.h), with that one character.
  std::function<void(const QString& character)> onCharacterChosen;

  // The part of the view that the window shows, in the view's coordinates:
  // inside the window and below any strip stacked over the view.
  QRect ShownArea() const;

  // As long as a site may take to start answering before the view gives up
  // on it: the picture lookup's patience.
  static constexpr int kSitePatienceMs = 15'000;

 protected:
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWebEnginePage& Page();
  void Navigate(const QUrl& url);
  void OnLoadingChanged(const QWebEngineLoadingInfo& info);
  void OnSiteAnswered();
  void ShowOfflinePage();
  void ShowOfflinePageSoon();
  void StopWaitingForSite();

  QWebEngineProfile& profile_;
  QWebEngineView* engine_ = nullptr;
  QWebEnginePage* page_ = nullptr;
  AnsiText address_;
  QString character_;
  std::optional<OfflinePage> offlinePage_;
  // A site's page is on its way and its failure shows the offline page.
  bool awaitingSite_ = false;
  QTimer sitePatience_;
  QLabel* loadingHint_ = nullptr;
  // The player page is loaded and takes the next ".swf" in place.
  bool playerReady_ = false;
  bool warmsUpPlayer_ = false;
  // Drops an offline page asked for before the latest address.
  unsigned navigation_ = 0;
};

// The URL for an address written to a view: about:blank for the empty text
// and for anything but an absolute http or https address, which are all that
// the lookups ever build, or an address of the program's own pages.
QUrl NavigableUrl(const AnsiText& address);

// Whether giving `url` to the engine would send `utf8Address` as written.
// QUrl decodes escapes of letters and digits ("%61" becomes "a") and
// upper-cases hexadecimal digits.
bool KeepsAddressAsWritten(const QUrl& url, std::string_view utf8Address);

// A page whose script hands `utf8Address` to the engine as it stands,
// replacing itself in the view's history.
QString RedirectPage(std::string_view utf8Address);

}  // namespace modian
