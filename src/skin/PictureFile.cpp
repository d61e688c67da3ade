#include "PictureFile.h"

#include "PictureCompleteness.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QImageReader>

namespace {

// The format a picture's first bytes announce, for the formats skins use; empty for others,
// which Qt then tells from the content. Naming it spares loading every image plugin to ask.
QByteArray announcedFormat(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (bytes.startsWith("BM"))
        return "bmp";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return "gif";
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return "jpeg";
    return {};
}

} // namespace

std::optional<QImage> PictureFile::read(const QString& path) {
    FileRead<QByteArray> read = OutsideFile::read(path, maxFileBytes, OutsideFile::Beyond::refuse);
    if (!read)
        return std::nullopt;
    QByteArray& bytes = *read;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray announced = announcedFormat(bytes);
    QImageReader reader(&buffer, announced); // the checks below need the real format
    reader.setAutoDetectImageFormat(announced.isEmpty());
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return std::nullopt;
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull() || !PictureCompleteness::isWhole(bytes, format))
        return std::nullopt;
    return image;
}
