#pragma once

#include "platform/FileRead.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

// A file another program wrote, read with bounds: opened without blocking (a FIFO never
// holds the reader up), read only when it is a regular file (not a device, pipe or socket,
// also behind a link), and never past a cap chosen for its kind, whatever its size says.
namespace OutsideFile {

// What to do with a file longer than the cap.
enum class Beyond {
    refuse, // the file is not read
    cut,    // its first cap bytes are read
};

// The bytes of the file, or why they are not read (the system's reason, "is not a regular
// file" or "is larger than N MB").
FileRead<QByteArray> read(const QString& path, qint64 cap, Beyond beyond);

// A file read a chunk at a time as its reader asks for the next, refused as read does: no
// chunk is handed out once the file is known to be larger than cap.
class ChunkReader {
public:
    ChunkReader(const QString& path, qint64 cap);
    ~ChunkReader();
    ChunkReader(const ChunkReader&) = delete;
    ChunkReader& operator=(const ChunkReader&) = delete;

    // The next chunk, valid until the next call; empty at the end of the file and once it
    // cannot be read.
    QByteArrayView next();
    // Why the file cannot be read, once that is known.
    FileRead<> state() const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
};

// Hands the file to take a chunk at a time, refusing it as read does. take returns false to
// stop early.
FileRead<> readChunks(const QString& path, qint64 cap,
                      const std::function<bool(QByteArrayView)>& take);

// Copies the file to the new file to (created, or replaced), refusing it as read does.
FileRead<> copy(const QString& path, const QString& to, qint64 cap);

} // namespace OutsideFile
