#pragma once

#include <QImage>
#include <QString>
#include <optional>

// One skin picture read from disk within bounds, as an outside file: only a regular file (a
// FIFO, a device or a folder is refused without a read that could block), at most
// maxFileBytes long, whose header announces at most maxSide pixels a side, decoded completely.
class PictureFile {
public:
    // Larger than any window of the program (the main window is 395 x 363 pixels) and over
    // five times the largest shipped skin picture, while 58 distinct pictures of that size
    // stay under 60 MiB decoded.
    static constexpr int maxSide = 512;
    // A 512 x 512 bitmap of 32 bits a pixel, with room for headers and metadata.
    static constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

    // nullopt when the file cannot be used as a picture.
    static std::optional<QImage> read(const QString& path);
};
