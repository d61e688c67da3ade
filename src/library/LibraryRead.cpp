/*
 * Reads one library file from the data folder and parses it in the layout its extension gives. It
 * records whether the file was missing, unreadable or read, and a fingerprint of what was seen.
 */
#include "LibraryRead.h"

#include "LibraryFile.h"
#include "platform/TextFile.h"

LibraryRead LibraryRead::of(const DataFolder& folder, const QString& fileName) {
    LibraryRead read;
    if (!folder.exists(fileName))
        return read;
    const QString path = folder.filePath(fileName);
    // The status is taken before the bytes are read, so it never describes a later state of the
    // file than the bytes do.
    const FileFingerprint::Status status = FileFingerprint::statusOf(path);
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes) {
        read.outcome = Outcome::Unreadable;
        return read;
    }
    // The outcome is Read even when the bytes do not parse. seen is set only when they do, so for
    // a file that is not a library file it stays default.
    read.outcome = Outcome::Read;
    read.content = parse(fileName, *bytes);
    if (read.content)
        read.seen = FileFingerprint(status, *bytes);
    return read;
}

std::optional<LibraryContent> LibraryRead::parse(const QString& fileName, const QByteArray& bytes) {
    if (isOlderLayout(fileName))
        return LibraryFile::parseOlderLayout(bytes);
    return LibraryFile::parse(bytes);
}

bool LibraryRead::isOlderLayout(const QString& fileName) {
    // The match is case-sensitive: "a.WFE" is read in the newer layout.
    return fileName.endsWith(QStringLiteral(".wfe"));
}
