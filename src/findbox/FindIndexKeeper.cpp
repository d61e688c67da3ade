/*
 * Keeps a search index of the data folder's library files current by reading it off the main
 * thread. build() records the files' statuses and starts a full read; look() compares fresh
 * statuses with seen_ and starts a read that drops gone files and rereads changed ones on top of
 * the last index. run() hands each read to the global thread pool through a promise whose future
 * watcher_ follows, and take() installs the result on the object's thread. reading_ allows one
 * read at a time; a look during a read sets lookAgain_, and take() looks again once the result is
 * in.
 */
#include "FindIndexKeeper.h"

#include <QPromise>
#include <QThreadPool>
#include <memory>

FindIndexKeeper::FindIndexKeeper(DataFolder folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    connect(&watcher_, &QFutureWatcherBase::finished, this, &FindIndexKeeper::take);
}

void FindIndexKeeper::build() {
    if (started_)
        return;
    started_ = true;
    // Taken before the files are read: a write in between shows at the next look.
    seen_ = statusesNow();
    run([folder = folder_] { return FindIndex::ofFolder(folder); });
}

void FindIndexKeeper::look() {
    if (!started_)
        return;
    // Comparing now would use statuses whose read has not landed in index_; take() repeats the
    // look instead.
    if (reading_) {
        lookAgain_ = true;
        return;
    }
    const Statuses now = statusesNow();
    QStringList changed;
    for (auto file = now.constBegin(); file != now.constEnd(); ++file) {
        const auto seen = seen_.constFind(file.key());
        if (seen == seen_.constEnd() || *seen != file.value())
            changed.append(file.key());
    }
    QStringList gone;
    for (auto file = seen_.constBegin(); file != seen_.constEnd(); ++file) {
        if (!now.contains(file.key()))
            gone.append(file.key());
    }
    if (changed.isEmpty() && gone.isEmpty())
        return;
    seen_ = now;
    // The current index is copied into the task, so files not named in either list stay as last
    // read.
    run([index = index_, folder = folder_, changed, gone] {
        FindIndex next = index;
        for (const QString& name : gone)
            next = next.withoutFile(name);
        for (const QString& name : changed)
            next = next.withFileOnDisk(folder, name);
        return next;
    });
}

FindIndexKeeper::Statuses FindIndexKeeper::statusesNow() const {
    Statuses statuses;
    for (const QString& name : folder_.libraryFileNames())
        statuses.insert(name, FileFingerprint::statusOf(folder_.filePath(name)));
    return statuses;
}

void FindIndexKeeper::run(std::function<FindIndex()> read) {
    reading_ = true;
    auto promise = std::make_shared<QPromise<FindIndex>>();
    watcher_.setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, read = std::move(read)] {
        promise->start();
        promise->addResult(read());
        promise->finish();
    });
}

void FindIndexKeeper::take() {
    reading_ = false;
    index_ = watcher_.result();
    built_ = true;
    Q_EMIT changed();
    if (lookAgain_) {
        lookAgain_ = false;
        look();
    }
}
