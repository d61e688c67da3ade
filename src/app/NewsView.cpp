/*
 * Shows a remote HTML page as static text. fetch() downloads the current address through
 * HttpClient, decodes the body by its declared character set and sets it as HTML. Clicked links
 * are resolved against that address and handed to the openLink callback.
 */
#include "NewsView.h"

#include "platform/Codec.h"
#include "platform/HttpClient.h"

#include <QRegularExpression>

namespace {

// Pages declare their character set in a meta tag; GBK and its relatives, else UTF-8.
QString pageText(const QByteArray& body) {
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched. They are read as Latin-1, so the ASCII meta tag is
    // found whatever the page's encoding.
    const QString head = QString::fromLatin1(body.left(1024));
    const QString name = charset.match(head).captured(1).toLower();
    if (name == QLatin1String("gbk") || name == QLatin1String("gb2312") ||
        name == QLatin1String("gb18030"))
        return Codec::decode(body);
    return QString::fromUtf8(body);
}

} // namespace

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
    // An empty answer means images and other resources named in the page are never loaded.
    return QVariant();
}

void NewsView::fetch() {
    // Each fetch takes a new number. A reply whose number is no longer the latest, or that was not
    // received, is dropped, so a slow old reply never overwrites a newer page and a failure keeps
    // the current text.
    const quint64 request = ++request_;
    http_.getAsync(address_, this, [this, request](const HttpClient::Response& response) {
        if (request != request_ || !response.received)
            return;
        setHtml(pageText(response.body));
        emit pageShown();
    });
}
