#pragma once

#include "DataFolder.h"
#include "LibraryContent.h"
#include "platform/FileFingerprint.h"

#include <QByteArray>
#include <QString>
#include <optional>

// One library file as read from the data folder: whether it was there and could be read,
// its content (nothing when it is not a library file) and what was seen of it. Touches no
// state but the file, so it may run on any thread.
struct LibraryRead {
    enum class Outcome { Missing, Unreadable, Read };

    Outcome outcome = Outcome::Missing;
    std::optional<LibraryContent> content;
    FileFingerprint seen;

    static LibraryRead of(const DataFolder& folder, const QString& fileName);
    // The content of bytes in the layout the name's extension gives (".wfe" the older one);
    // nothing when they are not a library file.
    static std::optional<LibraryContent> parse(const QString& fileName, const QByteArray& bytes);
    static bool isOlderLayout(const QString& fileName);
};
