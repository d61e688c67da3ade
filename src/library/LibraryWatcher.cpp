/*
 * Drives library refreshes from folder events, file events and a one-second poll. Events start the
 * single-shot soon_ timer, which calls look after 100 ms, so a burst of events brings one look.
 * The poll calls look directly. Each look renews the watches for the folder and the open file, has
 * the library refresh from disk, then emits looked.
 */
#include "LibraryWatcher.h"

#include "Library.h"

#include <QFileInfo>

LibraryWatcher::LibraryWatcher(Library& library, QObject* parent)
    : QObject(parent), library_(library) {
    soon_.setSingleShot(true);
    soon_.setInterval(settleMs);
    connect(&soon_, &QTimer::timeout, this, &LibraryWatcher::look);
    const auto lookSoon = [this] {
        // Starting the timer only when it is idle keeps the first event's deadline; later events
        // in a burst do not push the look back.
        if (!soon_.isActive())
            soon_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, lookSoon);
    // The file may be another one now (renamed over): the look watches whatever is there.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            [this, lookSoon](const QString& file) {
                // The path is dropped here so that the next look adds it afresh and watches
                // whatever file stands there then.
                watcher_.removePath(file);
                lookSoon();
            });
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, &LibraryWatcher::look);
    poll_.start();
}

void LibraryWatcher::look() {
    // The watches are set before the library reads, so a change made during the refresh still
    // brings an event.
    watchOpenFile();
    library_.refreshFromDisk();
    Q_EMIT looked();
}

void LibraryWatcher::watchOpenFile() {
    const LibraryDocument& document = library_.document();
    const QString folder = document.dataFolder().path();
    // The folder is added only once it exists as a directory; until then the poll keeps looking.
    if (!watcher_.directories().contains(folder) && QFileInfo(folder).isDir())
        watcher_.addPath(folder);
    const QString file = document.fileName().isEmpty()
                             ? QString()
                             : document.dataFolder().filePath(document.fileName());
    // Any watched file other than the open one is dropped; when no file is open, all of them are.
    for (const QString& watched : watcher_.files()) {
        if (watched != file)
            watcher_.removePath(watched);
    }
    if (!file.isEmpty() && !watcher_.files().contains(file) && QFileInfo(file).isFile())
        watcher_.addPath(file);
}
