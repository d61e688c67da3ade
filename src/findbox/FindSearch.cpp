/*
 * Runs each query on the global thread pool with its own watcher and stop token. A newer start()
 * stops the older task and makes only its own watcher current, so a late answer from an older
 * query is dropped.
 */
#include "FindSearch.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <memory>

FindSearch::~FindSearch() {
    stop_.request_stop();
}

void FindSearch::start(const FindIndex& index, const QString& typed) {
    stop_.request_stop();
    stop_ = std::stop_source();
    using Answer = std::optional<FindAnswer>;
    auto promise = std::make_shared<QPromise<Answer>>();
    auto* watcher = new QFutureWatcher<Answer>(this);
    current_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != current_)
            return;
        // An empty optional emits nothing.
        if (const Answer answer = watcher->result())
            Q_EMIT answered(*answer);
    });
    watcher->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, index, typed, stop = stop_.get_token()] {
        promise->start();
        promise->addResult(index.find(typed, shownLimit, stop));
        promise->finish();
    });
}
