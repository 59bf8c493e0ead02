#include "app/qt/html_view.h"

#include <QFont>
#include <QHideEvent>
#include <QPalette>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "app/qt/bounded_dialog_page.h"
#include "app/qt/pages/finder_choice.h"
#include "app/qt/pages/page_scheme.h"
#include "app/qt/pages/swf_player.h"
#include "app/qt/strip.h"
#include "text/code_page.h"

namespace modian {

namespace {

const QUrl& BlankUrl() {
  static const QUrl blank(QStringLiteral("about:blank"));
  return blank;
}

bool IsSiteUrl(const QUrl& url) {
  return url.scheme() == QLatin1String("http") ||
         url.scheme() == QLatin1String("https");
}

// The window shows and paints within a few hundred milliseconds of start.
constexpr int kPlayerWarmUpDelayMs = 1'500;

// Chromium's code for a load that was given up for another one.
constexpr int kNavigationAborted = -3;

}  // namespace

QUrl NavigableUrl(const AnsiText& address) {
  if (address.empty()) return BlankUrl();
  const AnsiText utf8 = AnsiToUtf8(address);
  const QUrl url = QUrl::fromEncoded(
      QByteArray(utf8.data(), static_cast<qsizetype>(utf8.size())),
      QUrl::TolerantMode);
  const QString scheme = url.scheme();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
       !IsPageUrl(url))) {
    return BlankUrl();
  }
  return url;
}

bool KeepsAddressAsWritten(const QUrl& url, std::string_view utf8Address) {
  const QByteArray encoded = url.toEncoded();
  return std::string_view(encoded.constData(),
                          static_cast<std::size_t>(encoded.size())) ==
         utf8Address;
}

namespace {

// A JavaScript string literal of `text`, safe anywhere in a page or script.
QString JsStringLiteral(const QString& text) {
  QString literal;
  literal.reserve(text.size() * 6 + 2);
  literal += QLatin1Char('"');
  for (const QChar unit : text) {
    const char16_t code = unit.unicode();
    const bool plain = (code >= u'0' && code <= u'9') ||
                       (code >= u'A' && code <= u'Z') ||
                       (code >= u'a' && code <= u'z') ||
                       QStringView(u"%:/?#[]@!$&'()*+,;=-._~").contains(unit);
    if (plain) {
      literal += unit;
    } else {
      literal += QStringLiteral("\\u%1").arg(static_cast<int>(code), 4, 16,
                                             QLatin1Char('0'));
    }
  }
  literal += QLatin1Char('"');
  return literal;
}

}  // namespace

QString RedirectPage(std::string_view utf8Address) {
  const QString address = QString::fromUtf8(
      utf8Address.data(), static_cast<qsizetype>(utf8Address.size()));
  return QStringLiteral("<!DOCTYPE html><html><head><script>location.replace(") +
         JsStringLiteral(address) +
         QStringLiteral(");</script></head><body></body></html>");
}

HtmlView::HtmlView(QWebEngineProfile& profile, QWidget* parent)
    : QWidget(parent), profile_(profile) {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, Qt::white);
  setPalette(colours);
  setAutoFillBackground(true);
  // A press on a view, enabled or not, must not drag the window.
  setAttribute(Qt::WA_NoMousePropagation);

  sitePatience_.setSingleShot(true);
  sitePatience_.setInterval(kSitePatienceMs);
  connect(&sitePatience_, &QTimer::timeout, this, [this] {
    if (page_ != nullptr) page_->triggerAction(QWebEnginePage::Stop);
    ShowOfflinePage();
  });

  loadingHint_ = new QLabel(QStringLiteral("正在打开……"), this);
  QFont hintFont(QStringLiteral("AR PL UKai CN"));
  hintFont.setPixelSize(22);
  loadingHint_->setFont(hintFont);
  loadingHint_->setStyleSheet(QStringLiteral("color: #999999; background: #ffffff;"));
  loadingHint_->setAlignment(Qt::AlignCenter);
  loadingHint_->hide();
}

QRect HtmlView::ShownArea() const {
  const QWidget* parent = parentWidget();
  if (parent == nullptr) return rect();
  QRect shown = geometry() & parent->rect();
  // Siblings made later, or raised, lie above this view.
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i) {
    const auto* strip = qobject_cast<const QWidget*>(siblings[i]);
    if (strip == nullptr || strip->isHidden() ||
        dynamic_cast<const Strip*>(strip) == nullptr) {
      continue;
    }
    const QRect over = strip->geometry();
    if (over.top() <= shown.top() && over.bottom() >= shown.top() &&
        over.left() <= shown.left() && over.right() >= shown.right()) {
      shown.setTop(over.bottom() + 1);
    }
  }
  return shown.translated(-pos());
}

QWebEnginePage& HtmlView::Page() {
  if (page_ == nullptr) {
    engine_ = new QWebEngineView(this);
    // Given before the engine's view is shown, which would otherwise make a
    // page of its own in the default profile.
    page_ = new BoundedDialogPage(profile_, *this, engine_);
    connect(page_, &QWebEnginePage::loadingChanged, this,
            &HtmlView::OnLoadingChanged);
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this] { playerReady_ = false; });
    connect(page_, &QWebEnginePage::navigationRequested, this,
            [this](QWebEngineNavigationRequest& request) {
              // A site's redirect into the program's own pages is no
              // navigation of the program's, though it comes to the pages'
              // scheme without initiator just as one does. The site then
              // gave nothing to show.
              if (request.navigationType() ==
                      QWebEngineNavigationRequest::RedirectNavigation &&
                  IsPageUrl(request.url())) {
                request.reject();
                if (awaitingSite_) ShowOfflinePageSoon();
                return;
              }
              if (!IsChoiceUrl(request.url())) return;
              request.reject();
              const auto character = ChosenCharacter(request.url());
              if (character && IsPageUrl(page_->url()) && onCharacterChosen) {
                onCharacterChosen(*character);
              }
            });
    // A new document's title arrives as soon as it is committed: the site
    // has answered, however long the rest of the page takes.
    connect(page_, &QWebEnginePage::titleChanged, this, [this] {
      if (awaitingSite_ && IsSiteUrl(page_->history()->currentItem().url())) {
        OnSiteAnswered();
      }
    });
    engine_->setPage(page_);
    engine_->setGeometry(rect());
    engine_->show();
    loadingHint_->raise();
  }
  return *page_;
}

void HtmlView::Navigate(const QUrl& url) {
  playerReady_ = false;
  // An animation with a voice is heard on opening, as Flash did; the sites'
  // own pages still need a click before they play anything.
  Page().settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture,
                                  !IsPlayerPageUrl(url));
  Page().setUrl(url);
}

void HtmlView::OnLoadingChanged(const QWebEngineLoadingInfo& info) {
  if (IsPlayerPageUrl(info.url())) {
    playerReady_ = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    return;
  }
  if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
    playerReady_ = false;
  }
  if (!awaitingSite_ || !IsSiteUrl(info.url())) return;
  switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
    case QWebEngineLoadingInfo::LoadStoppedStatus:
      return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
      StopWaitingForSite();
      return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      if (info.errorCode() == kNavigationAborted) return;
      // A page the site sent is shown as sent, even an error page; but a
      // picture that is not there is no picture.
      if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain &&
          offlinePage_ != OfflinePage::kPicture) {
        StopWaitingForSite();
        return;
      }
      ShowOfflinePage();
      return;
  }
}

void HtmlView::OnSiteAnswered() {
  sitePatience_.stop();
  loadingHint_->hide();
}

void HtmlView::StopWaitingForSite() {
  awaitingSite_ = false;
  OnSiteAnswered();
}

void HtmlView::ShowOfflinePage() {
  StopWaitingForSite();
  if (!offlinePage_) return;
  Navigate(OfflinePageUrl(*offlinePage_, character_, ShownArea()));
}

void HtmlView::ShowOfflinePageSoon() {
  // After the handler that wrote the address has placed the view, so the
  // page is laid out where the window shows it.
  QTimer::singleShot(0, this, [this, navigation = navigation_] {
    if (navigation == navigation_) ShowOfflinePage();
  });
}

void HtmlView::WarmUpPlayerWhenIdle() { warmsUpPlayer_ = true; }

void HtmlView::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // At its full size the engine's view would keep copies of its last frame
  // while hidden (a 1200-pixel view some 17 MB) and show that frame again
  // for a moment when next shown.
  if (engine_ != nullptr && !event->spontaneous()) engine_->resize(1, 1);
}

void HtmlView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (engine_ != nullptr) engine_->setGeometry(rect());
  if (!warmsUpPlayer_) return;
  warmsUpPlayer_ = false;
  // Well after the window's first paint, and with nothing else to do.
  QTimer::singleShot(kPlayerWarmUpDelayMs, this, [this] {
    if (page_ != nullptr) return;
    QUrl warm = PlayerPageUrl();
    warm.setQuery(QStringLiteral("warm"));
    Navigate(warm);
  });
}

void HtmlView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (engine_ != nullptr) engine_->setGeometry(rect());
}

void HtmlView::SetAddress(const AnsiText& address, const QString& character) {
  address_ = address;
  character_ = character;
  ++navigation_;
  StopWaitingForSite();
  const QUrl url = NavigableUrl(address);
  if (url == BlankUrl()) {
    // An address that names no site cannot be loaded.
    if (!address.empty() && offlinePage_) {
      Page();
      ShowOfflinePageSoon();
    } else {
      Navigate(url);
    }
    return;
  }
  // A ".swf" address plays in the local player page, which fetches it and
  // falls back on the stroke order by itself.
  const AnsiText utf8 = AnsiToUtf8(address);
  const QUrl pageUrl =
      PageUrlFor(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
  if (pageUrl != url) {
    const QUrl playing =
        offlinePage_ ? WithCharacter(pageUrl, character, ShownArea()) : pageUrl;
    if (playerReady_) {
      // The live player takes the next file without loading itself again.
      page_->runJavaScript(
          QStringLiteral("modianOpen(%1)")
              .arg(JsStringLiteral(QLatin1Char('?') +
                                   playing.query(QUrl::FullyEncoded))));
    } else {
      Navigate(playing);
    }
    return;
  }
  if (offlinePage_) {
    awaitingSite_ = true;
    sitePatience_.start();
    QTimer::singleShot(0, this, [this, navigation = navigation_] {
      if (navigation != navigation_ || !awaitingSite_) return;
      const QRect shown = ShownArea();
      loadingHint_->setGeometry(shown.isEmpty() ? rect() : shown);
      loadingHint_->show();
      loadingHint_->raise();
    });
  }
  // The program's own pages answer no page's navigation, the redirect
  // page's included, and need no escape kept as written.
  if (KeepsAddressAsWritten(url, utf8) || IsPageUrl(url)) {
    Navigate(url);
  } else {
    playerReady_ = false;
    Page().setHtml(RedirectPage(utf8));
  }
}

}  // namespace modian
