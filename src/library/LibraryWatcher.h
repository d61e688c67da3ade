#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

class Library;

// Has the library take in what changes on disk while it is open, within about a second:
// another program or the command line writing the open file, a sync tool renaming its copy
// over it, library files coming and going in DataFile. Events of the folder and of the file
// bring a look soon after (one for a burst); a look at the file's status every second catches
// what sends no events (file shares). A look reads the file only when its status changed.
class LibraryWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr int settleMs = 100;
    static constexpr int pollMs = 1000;

    explicit LibraryWatcher(Library& library, QObject* parent = nullptr);

    // Takes in what changed now, and watches the folder and the open file from now on.
    void look();

Q_SIGNALS:
    // A look is done: whoever keeps copies of the library files looks at them now.
    void looked();

private:
    void watchOpenFile();

    Library& library_;
    QFileSystemWatcher watcher_;
    QTimer soon_;
    QTimer poll_;
};
