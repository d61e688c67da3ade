#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <optional>

// One skin picture read from disk within bounds, as an outside file: only a regular file (a
// FIFO, a device or a folder is refused without a read that could block), at most
// maxFileBytes long, whose header announces at most maxSide pixels a side, decoded completely.
namespace PictureFile {

// Larger than any window of the program (the main window is 395 x 363 pixels) and over
// five times the largest shipped skin picture, while 58 distinct pictures of that size
// stay under 60 MiB decoded.
constexpr int maxSide = 512;
// A 512 x 512 bitmap of 32 bits a pixel, with room for headers and metadata.
constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

// nullopt when the file cannot be used as a picture.
std::optional<QImage> read(const QString& path);

} // namespace PictureFile

// Whether a BMP, JPEG, GIF or PNG file holds all the data its own headers announce, up to its
// end marker. The decoders fill the missing part of a cut BMP, JPEG or GIF with grey or black
// and take a PNG without its end chunk, reporting no error; the other formats are left to
// their decoders.
namespace PictureCompleteness {

// format as QImageReader names it ("bmp", "jpeg", "gif", ...).
bool isWhole(const QByteArray& bytes, QByteArrayView format);

} // namespace PictureCompleteness
