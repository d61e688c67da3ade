#pragma once

#include "LibraryRead.h"

#include <future>

// A library file read on another thread while the caller goes on, for the one load that
// asks for the same file. Waits for the read when it goes.
class LibraryReadAhead {
public:
    void start(const DataFolder& folder, const QString& fileName);
    // The read started for this file, waited for; nothing when none was started for it. A
    // read started for another file is dropped.
    std::optional<LibraryRead> take(const QString& fileName);

private:
    QString fileName_;
    std::future<LibraryRead> read_;
};
