#include "PageHarvester.h"

#include "ListedPages.h"
#include "OpenPageSource.h"

#include <QThread>
#include <memory>

PageHarvester::PageHarvester(const OpenPageSource& source, QObject* parent)
    : QObject(parent), source_(source) {}

PageHarvester::~PageHarvester() {
    for (const QPointer<QThread>& thread : std::as_const(running_)) {
        if (thread)
            thread->wait();
    }
}

void PageHarvester::harvest(QObject* receiver, std::function<void(const QList<OpenPage>&)> done) {
    auto pages = std::make_shared<QList<OpenPage>>();
    QThread* thread = QThread::create([this, pages] { *pages = listedPages(source_.openPages()); });
    running_.removeIf([](const QPointer<QThread>& done) { return done.isNull(); });
    running_.append(thread);
    connect(thread, &QThread::finished, receiver,
            [pages, done = std::move(done)] { done(*pages); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}
