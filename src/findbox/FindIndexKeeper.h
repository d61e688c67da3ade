#pragma once

#include "find/FindIndex.h"
#include "library/DataFolder.h"
#include "platform/Files.h"

#include <QFutureWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// The find index of every library file in DataFile, read on Qt's global thread pool once
// build() is called and kept current by look(): a file whose status changed is read again
// alone, a file gone leaves the index. One read runs at a time; a look during it comes after.
class FindIndexKeeper : public QObject {
    Q_OBJECT

public:
    explicit FindIndexKeeper(DataFolder folder, QObject* parent = nullptr);

    // Starts reading every library file, once; later calls do nothing.
    void build();
    // Reads again the files that changed since they were read and drops those gone. Nothing
    // before build().
    void look();

    // The index as last read; empty until the first read is done.
    const FindIndex& index() const { return index_; }
    bool isBuilt() const { return built_; }

Q_SIGNALS:
    // index() holds a newer read.
    void changed();

private:
    using Statuses = QHash<QString, FileFingerprint::Status>;

    Statuses statusesNow() const;
    void run(std::function<FindIndex()> read);
    void take();

    DataFolder folder_;
    FindIndex index_;
    // The status of each file as it was before the read the index holds (or is under way).
    Statuses seen_;
    bool started_ = false;
    bool built_ = false;
    bool reading_ = false;
    bool lookAgain_ = false;
    QFutureWatcher<FindIndex> watcher_;
};
