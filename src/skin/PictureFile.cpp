#include "PictureFile.h"

#include "PictureCompleteness.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

std::optional<QImage> PictureFile::read(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(maxFileBytes + 1);
    if (bytes.size() > maxFileBytes)
        return std::nullopt;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // the format from the content, as the checks below need
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxSide || size.height() > maxSide)
        return std::nullopt;
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull() || !PictureCompleteness::isWhole(bytes, format))
        return std::nullopt;
    return image;
}
