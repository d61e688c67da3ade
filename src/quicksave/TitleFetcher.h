#pragma once

#include <QString>
#include <chrono>
#include <functional>

class HttpClient;
class QObject;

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
