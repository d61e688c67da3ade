#pragma once

#include <QString>

// An exclusive advisory lock (flock) on a folder, held while the object lives. The program's
// own writers of a folder's files (its windows and its command line) take it around "read,
// compare, write", so that none writes over what another has just written. A folder that
// cannot be opened, or a lock still held by another after a few seconds, gives no lock: the
// write then goes on as it would without one.
class FolderLock {
public:
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};
