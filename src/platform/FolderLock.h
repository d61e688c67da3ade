#pragma once

#include <QString>
#include <chrono>

// An exclusive advisory lock (flock) on a folder, held while the object lives. The program's
// own writers of a folder's files (its windows and its command line) take it only around
// "read, re-apply, write", so that none writes over what another has just written and none
// waits long. Nothing is written without it: a folder that cannot be opened, or a lock another
// still holds after waitMs, throws FileError.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds waitMs{3000};

    // Throws FileError.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};
