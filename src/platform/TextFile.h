#pragma once

#include "platform/Files.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>

// GBK text files with CR LF line ends.
namespace TextFile {

// Files are read a chunk of this many bytes at a time.
constexpr qsizetype chunkSize = 64 * 1024;

// The decoded content, or why the file cannot be opened.
FileRead<QString> readText(const QString& path);
// The decoded lines (CR LF, CR or LF end a line), or why the file cannot be opened.
FileRead<QStringList> readLines(const QString& path);
// The raw content, or why the file cannot be read.
FileRead<QByteArray> readBytes(const QString& path);
// The same into bytes, in place of what it held, reusing its memory: for a reader of many
// files that keeps none of them.
FileRead<> readBytesInto(const QString& path, QByteArray& bytes);
// Hands take each line of bytes as readLines splits them, as a view into bytes, until
// take answers false.
void forEachByteLine(QByteArrayView bytes, const std::function<bool(QByteArrayView)>& take);
// Splits text into lines as readLines does.
QStringList splitLines(QStringView text);
// Replaces the file whole, each line followed by CR LF: written beside the file,
// flushed, then renamed over it, so a crash leaves the old or the new file, never a
// truncated one. Throws FileError.
void writeLines(const QString& path, const QStringList& lines);
// The bytes writeLines writes: each line in GBK followed by CR LF.
QByteArray encodeLines(const QStringList& lines);
// Replaces the file whole with these bytes, the same crash-safe way; the status of the new
// file just before it took the name (its device, inode, size and modification time stay
// with it). Throws FileError.
FileFingerprint::Status writeBytes(const QString& path, const QByteArray& bytes);
// Replaces the file to with a copy of the file from, the same crash-safe way, a chunk at a
// time. Throws FileError.
void copy(const QString& from, const QString& to);
// True when a file of this name (without its folder) can be saved: the copy written
// beside it adds 16 bytes, and a name holds at most 255.
bool fitsName(const QString& name);
// True when the file exists and its mode gives whoever runs the program no write
// permission. The superuser counts as the owner, so a file made read-only stays so for it.
bool isReadOnly(const QString& path);
// True when both files can be read and hold the same bytes.
bool sameBytes(const QString& first, const QString& second);
// Removes from folder the copies that saves cut short left beside their files: the name
// of a saved file followed by "~linkvane-" and six letters. savedNames are wildcard
// patterns, matched ignoring case, of the names saved in that folder.
void removeSaveLeftovers(const QString& folder, const QStringList& savedNames);

} // namespace TextFile
