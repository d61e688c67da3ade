#pragma once

#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <functional>

class HttpClient;
class QObject;

namespace PageTitle {

// The title of an HTML page from the start of its body: the text of its first <title>
// element, decoded by the charset the Content-Type header declares, else the one a <meta>
// element declares, else as UTF-8; entities replaced and white space collapsed as HTML does
// (HtmlText). Empty when the page has no title or what came of it ends before any "</title".
// Read by libxml2's HTML parser, in time linear in the length of the body.
QString of(QByteArrayView body, QByteArrayView contentType);

} // namespace PageTitle

// Fetches the own title of a page no browser file names, in the background as bookmark
// managers do: one GET of an http or https address, without cookies, through an HttpClient
// bounded to timeLimit and maxBytes. PageTitle reads the part that came on a worker thread,
// so the windows answer while a hostile page is read.
class TitleFetcher {
public:
    static constexpr std::chrono::milliseconds timeLimit{5000};
    static constexpr qint64 maxBytes = 256 * 1024;

    explicit TitleFetcher(HttpClient& http);

    // done runs later on context's thread, never after context is gone, with the page's
    // title, else the address's host name. Addresses of other schemes are not fetched: done
    // runs at once with the host name.
    void fetch(const QString& address, QObject* context, std::function<void(const QString&)> done);

private:
    HttpClient& http_;
};
