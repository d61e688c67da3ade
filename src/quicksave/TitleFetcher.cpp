#include "quicksave/TitleFetcher.h"

#include "platform/HttpClient.h"
#include "quicksave/PageTitle.h"

#include <QUrl>

TitleFetcher::TitleFetcher(HttpClient& http) : http_(http) {}

void TitleFetcher::fetch(const QString& address, QObject* context,
                         std::function<void(const QString&)> done) {
    const QUrl url(address);
    const QString host = url.host();
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        done(host);
        return;
    }
    http_.getAsync(url, context, [host, done = std::move(done)](const HttpClient::Response& got) {
        const QString title =
            got.received
                ? PageTitle::of(got.body.first(std::min<qsizetype>(got.body.size(), maxBytes)),
                                got.contentType)
                : QString();
        done(title.isEmpty() ? host : title);
    });
}
