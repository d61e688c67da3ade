#pragma once

#include "skin/Layout.h"

#include <QTextBrowser>
#include <QUrl>
#include <functional>

class HttpClient;
class QColor;

// A news strip: shows the page at an address, fetched in the background and flattened to
// its text and links (FlatNewsPage), without scroll bars. Clicked links are handed to openLink
// (absolute addresses); the view never follows them itself.
class NewsView : public QTextBrowser {
    Q_OBJECT

public:
    NewsView(HttpClient& http, std::function<void(const QString&)> openLink,
             QWidget* parent = nullptr);

    // Shows the page at address once it has arrived.
    void navigate(const QUrl& address);
    // Fetches the current address again; the old page stays until the new one arrives.
    void refresh();
    QUrl address() const { return address_; }

    // Pages are shown as text: nothing else is loaded, from the network or from files.
    QVariant loadResource(int type, const QUrl& name) override;

Q_SIGNALS:
    // A page arrived and is shown.
    void pageShown();

private:
    void fetch();

    HttpClient& http_;
    std::function<void(const QString&)> openLink_;
    QUrl address_;
    quint64 request_ = 0;
};

// A window's news pane: a strip holding a news view whose clicked links go to openLink. The
// strip takes no moves of the window and wears the skin's back colour.
struct NewsPane {
    QWidget* strip;
    NewsView* view;

    static NewsPane create(QWidget* window, ControlName stripName, ControlName viewName,
                           HttpClient& http, std::function<void(const QString&)> openLink);
    void dress(const QColor& backcolor) const;
};
