/*
 * Runs OpenPageSource::openPages on a detached thread and hands the listed pages to every waiting
 * caller on the harvester's thread. A shared Run links the worker to the harvester. The worker
 * posts its result only while Run::harvester is set, checked under the mutex, and the destructor
 * clears that field. Callers queue in waiting_, and deliver empties the queue with the result or,
 * when the patience timer fires first, with no pages.
 */
#include "PageHarvester.h"

#include "browsers/OpenPages.h"

#include <mutex>
#include <thread>

QList<OpenPage> listedPages(const QList<OpenPage>& pages) {
    QList<OpenPage> listed;
    for (const OpenPage& page : pages) {
        if (page.kind == QLatin1String("HTMLDocument") &&
            !page.address.startsWith(QLatin1String("file:///"), Qt::CaseSensitive))
            listed.append(page);
    }
    return listed;
}

// What a worker shares with the harvester: the harvester to tell, cleared when it goes.
struct PageHarvester::Run {
    std::mutex mutex;
    // Read by the worker and cleared by the destructor, each time under mutex.
    PageHarvester* harvester = nullptr;
};

PageHarvester::PageHarvester(std::shared_ptr<const OpenPageSource> source, QObject* parent)
    : QObject(parent), source_(std::move(source)) {
    patienceTimer_.setSingleShot(true);
    patienceTimer_.setInterval(patience);
    connect(&patienceTimer_, &QTimer::timeout, this, [this] { deliver({}); });
}

PageHarvester::~PageHarvester() {
    if (running_) {
        const std::lock_guard lock(running_->mutex);
        running_->harvester = nullptr;
    }
}

void PageHarvester::harvest(QObject* receiver, std::function<void(const QList<OpenPage>&)> done) {
    waiting_.append({receiver, std::move(done)});
    // The timer starts with the first waiter, so a caller joining later waits only what is left of
    // that patience.
    if (!patienceTimer_.isActive())
        patienceTimer_.start();
    // deliver leaves running_ set, so after a timeout new calls still join the stuck run rather
    // than start another.
    if (!running_)
        start();
}

void PageHarvester::start() {
    running_ = std::make_shared<Run>();
    running_->harvester = this;
    // Detached: a worker stuck in a read must not keep the program from ending.
    std::thread([run = running_, source = source_] {
        const QList<OpenPage> pages = listedPages(source->openPages());
        // Holding the lock until the post keeps the destructor from clearing harvester between the
        // check and the call.
        const std::lock_guard lock(run->mutex);
        if (PageHarvester* harvester = run->harvester) {
            // Queued, so finished runs on the harvester's thread.
            QMetaObject::invokeMethod(
                harvester, [harvester, run, pages] { harvester->finished(run, pages); },
                Qt::QueuedConnection);
        }
    }).detach();
}

void PageHarvester::finished(const std::shared_ptr<Run>& run, const QList<OpenPage>& pages) {
    // Only the current run clears running_; a result from any other run is still delivered to
    // whoever waits.
    if (run == running_)
        running_.reset();
    deliver(pages);
}

void PageHarvester::deliver(const QList<OpenPage>& pages) {
    patienceTimer_.stop();
    // Taken out first, so a done callback that calls harvest again queues for the next round
    // instead of changing the list being walked.
    const QList<Waiting> waiting = std::exchange(waiting_, {});
    for (const Waiting& entry : waiting) {
        if (entry.receiver)
            entry.done(pages);
    }
}
