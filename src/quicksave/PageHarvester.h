#pragma once

#include "quicksave/OpenPage.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class OpenPageSource;
class QThread;

// Reads the open pages off the user-interface thread, so a session of thousands of tabs never
// holds up a window, and hands the listed ones (ListedPages) back on the user-interface thread.
class PageHarvester : public QObject {
    Q_OBJECT

public:
    explicit PageHarvester(const OpenPageSource& source, QObject* parent = nullptr);
    // Waits for harvests still running: they read from the source.
    ~PageHarvester() override;

    // Starts a harvest; `done` runs with the listed pages unless `receiver` is gone by then.
    void harvest(QObject* receiver, std::function<void(const QList<OpenPage>&)> done);

private:
    const OpenPageSource& source_;
    QList<QPointer<QThread>> running_;
};
