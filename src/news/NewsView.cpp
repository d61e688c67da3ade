/*
 * Shows a fetched news page in a read-only browser and routes clicks elsewhere. navigate and
 * refresh both go through fetch, which numbers each request. The reply is flattened by
 * FlatNewsPage and set as HTML. anchorClicked hands links, resolved against the current address,
 * to openLink, and NewsPane::create builds a window's strip with its view as a child.
 */
#include "NewsView.h"

#include "news/FlatNewsPage.h"
#include "platform/HttpClient.h"
#include "skin/SkinnedWindow.h"

NewsView::NewsView(HttpClient& http, std::function<void(const QString&)> openLink, QWidget* parent)
    : QTextBrowser(parent), http_(http), openLink_(std::move(openLink)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    document()->setDocumentMargin(0);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { openLink_(address_.resolved(link).toString()); });
}

void NewsView::navigate(const QUrl& address) {
    address_ = address;
    clear();
    fetch();
}

void NewsView::refresh() {
    if (!address_.isEmpty())
        fetch();
}

QVariant NewsView::loadResource(int, const QUrl&) {
    return QVariant();
}

void NewsView::fetch() {
    const quint64 request = ++request_;
    http_.getAsync(address_, this, [this, request](const HttpClient::Response& response) {
        // Only the latest request may show. After navigating to A and then B, A's late reply
        // carries number 1 against request_ 2 and is dropped, and a failed reply leaves the page
        // as it was.
        if (request != request_ || !response.received)
            return;
        setHtml(FlatNewsPage::fromBody(response.body, address_));
        Q_EMIT pageShown();
    });
}

NewsPane NewsPane::create(QWidget* window, ControlName stripName, ControlName viewName,
                          HttpClient& http, std::function<void(const QString&)> openLink) {
    auto* strip = new QWidget(window);
    strip->setObjectName(stripName);
    strip->setAutoFillBackground(true);
    strip->setAttribute(Qt::WA_NoMousePropagation);
    auto* view = new NewsView(http, std::move(openLink), strip);
    view->setObjectName(viewName);
    return {strip, view};
}

void NewsPane::dress(const QColor& backcolor) const {
    SkinnedWindow::setColor(strip, QPalette::Window, backcolor);
}
