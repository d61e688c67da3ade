#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Whether a BMP, JPEG, GIF or PNG file holds all the data its own headers announce, up to its
// end marker. The decoders fill the missing part of a cut BMP, JPEG or GIF with grey or black
// and take a PNG without its end chunk, reporting no error; the other formats are left to
// their decoders.
namespace PictureCompleteness {

// format as QImageReader names it ("bmp", "jpeg", "gif", ...).
bool isWhole(const QByteArray& bytes, QByteArrayView format);

} // namespace PictureCompleteness
