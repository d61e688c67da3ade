/*
 * Runs LibraryRead::of on its own thread. Its result goes to the one later take that names the
 * same file.
 */
#include "LibraryReadAhead.h"

void LibraryReadAhead::start(const DataFolder& folder, const QString& fileName) {
    fileName_ = fileName;
    read_ = std::async(std::launch::async, &LibraryRead::of, folder, fileName);
}

std::optional<LibraryRead> LibraryReadAhead::take(const QString& fileName) {
    if (!read_.valid())
        return std::nullopt;
    // get() waits for the read and leaves the future invalid, so a second take gives nothing. A
    // read for another file is still waited for, then dropped.
    LibraryRead read = read_.get();
    if (fileName != fileName_)
        return std::nullopt;
    return read;
}
