#pragma once

#include "browsers/OpenPages.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

class OpenPageSource;

// The open pages the dialog lists, in the order given: web documents whose address does not
// begin with "file:///" (case-sensitive). Nothing is merged, trimmed or shortened.
QList<OpenPage> listedPages(const QList<OpenPage>& pages);

// Reads the open pages off the user-interface thread, so a session of thousands of tabs never
// holds up a window, and hands the listed ones (listedPages) back on the user-interface thread.
// One harvest runs at a time: asking while one runs waits for that one. A harvest that takes
// longer than `patience` (a read stuck on a hung file system) is given up: its receivers get
// no pages, and the program never waits for it, not even when it ends.
class PageHarvester : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds patience{5000};

    // Each harvest holds the source until its worker ends, also one still stuck when this
    // harvester goes.
    explicit PageHarvester(std::shared_ptr<const OpenPageSource> source, QObject* parent = nullptr);
    // Returns at once: a harvest still running ends on its own, unheard.
    ~PageHarvester() override;

    // Starts a harvest, or joins the one running; `done` runs with the listed pages (or none,
    // once the harvest is given up) unless `receiver` is gone by then.
    void harvest(QObject* receiver, std::function<void(const QList<OpenPage>&)> done);

private:
    struct Run;
    struct Waiting {
        QPointer<QObject> receiver;
        std::function<void(const QList<OpenPage>&)> done;
    };

    void start();
    void finished(const std::shared_ptr<Run>& run, const QList<OpenPage>& pages);
    void deliver(const QList<OpenPage>& pages);

    std::shared_ptr<const OpenPageSource> source_;
    std::shared_ptr<Run> running_;
    QList<Waiting> waiting_;
    QTimer patienceTimer_;
};
