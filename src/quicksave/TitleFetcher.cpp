#include "quicksave/TitleFetcher.h"

#include "platform/HttpClient.h"
#include "quicksave/PageTitle.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QUrl>
#include <libxml/parser.h>
#include <memory>

namespace {

// Reads the title on a worker of the global pool; done runs on context's thread, unless
// context is gone by then (the watcher goes with it).
void readTitle(const HttpClient::Response& got, QObject* context,
               std::function<void(const QString&)> done) {
    auto promise = std::make_shared<QPromise<QString>>();
    auto* watcher = new QFutureWatcher<QString>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         done(watcher->result());
                     });
    watcher->setFuture(promise->future());
    const QByteArray body =
        got.body.first(std::min<qsizetype>(got.body.size(), TitleFetcher::maxBytes));
    QThreadPool::globalInstance()->start([promise, body, contentType = got.contentType] {
        promise->start();
        promise->addResult(PageTitle::of(body, contentType));
        promise->finish();
    });
}

} // namespace

TitleFetcher::TitleFetcher(HttpClient& http) : http_(http) {
    // libxml2 sets itself up on first use, which must not happen on two threads at once.
    xmlInitParser();
}

void TitleFetcher::fetch(const QString& address, QObject* context,
                         std::function<void(const QString&)> done) {
    const QUrl url(address);
    const QString host = url.host();
    const QString scheme = url.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") {
        done(host);
        return;
    }
    http_.getAsync(
        url, context, [host, context, done = std::move(done)](const HttpClient::Response& got) {
            if (!got.received) {
                done(host);
                return;
            }
            readTitle(got, context,
                      [host, done](const QString& title) { done(title.isEmpty() ? host : title); });
        });
}
