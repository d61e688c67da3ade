#pragma once

#include "platform/FileRead.h"

#include <QByteArray>
#include <QString>
#include <functional>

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

// Hands the file to take a chunk at a time, refusing it as read does. take returns false to
// stop early.
FileRead<> readChunks(const QString& path, qint64 cap,
                      const std::function<bool(QByteArrayView)>& take);

// Copies the file to the new file to (created, or replaced), refusing it as read does.
FileRead<> copy(const QString& path, const QString& to, qint64 cap);

} // namespace OutsideFile
