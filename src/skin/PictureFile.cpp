#include "PictureFile.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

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

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The pixel rows start at the file header's offset; uncompressed rows are padded to 4 bytes,
// compressed data announces its own length.
bool bmpIsWhole(const QByteArray& bytes) {
    constexpr qsizetype fileHeader = 14;
    constexpr quint32 coreHeader = 12;
    if (bytes.size() < fileHeader + 4)
        return false;
    const qint64 pixelOffset = u32At(bytes, 10);
    const quint32 infoSize = u32At(bytes, fileHeader);
    qint64 width, height, bitsPerPixel, pixelBytes = 0;
    bool uncompressed = true;
    if (infoSize == coreHeader) {
        if (bytes.size() < fileHeader + coreHeader)
            return false;
        width = u16At(bytes, 18);
        height = u16At(bytes, 20);
        bitsPerPixel = u16At(bytes, 24);
    } else {
        if (bytes.size() < fileHeader + 24)
            return false;
        width = qint32(u32At(bytes, 18));
        height = qAbs(qint64(qint32(u32At(bytes, 22))));
        bitsPerPixel = u16At(bytes, 28);
        const quint32 compression = u32At(bytes, 30);
        constexpr quint32 rgb = 0, bitFields = 3, alphaBitFields = 6;
        uncompressed =
            compression == rgb || compression == bitFields || compression == alphaBitFields;
        pixelBytes = u32At(bytes, 34);
    }
    if (uncompressed)
        pixelBytes = (width * bitsPerPixel + 31) / 32 * 4 * height;
    return bytes.size() >= pixelOffset + pixelBytes;
}

// The end-of-image marker must follow the last start-of-scan; inside scan data a 0xFF byte
// is always followed by 0x00 or a restart marker, so neither marker occurs there by chance.
bool jpegIsWhole(const QByteArray& bytes) {
    const qsizetype lastScan = bytes.lastIndexOf("\xFF\xDA");
    return lastScan >= 0 && bytes.indexOf("\xFF\xD9", lastScan + 2) >= 0;
}

// Walks the blocks after the screen descriptor up to the trailer.
bool gifIsWhole(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    const auto byteAt = [&](qsizetype at) { return quint8(bytes.at(at)); };
    const auto colourTableBytes = [](quint8 flags) {
        return (flags & 0x80) ? 3 * (qsizetype(2) << (flags & 0x07)) : 0;
    };
    const auto skipSubBlocks = [&](qsizetype& at) {
        while (at < size) {
            const quint8 length = byteAt(at++);
            if (length == 0)
                return true;
            at += length;
        }
        return false;
    };
    constexpr qsizetype screenDescriptorEnd = 13;
    if (size < screenDescriptorEnd)
        return false;
    qsizetype at = screenDescriptorEnd + colourTableBytes(byteAt(10));
    while (at < size) {
        switch (byteAt(at++)) {
        case 0x3B: // trailer
            return true;
        case 0x21: // extension: label, then sub-blocks
            ++at;
            if (!skipSubBlocks(at))
                return false;
            break;
        case 0x2C: // image: descriptor, local colour table, code size, sub-blocks
            if (at + 9 > size)
                return false;
            at += 9 + colourTableBytes(byteAt(at + 8)) + 1;
            if (!skipSubBlocks(at))
                return false;
            break;
        default:
            return false;
        }
    }
    return false;
}

// Walks the chunks (length, type, data, checksum) up to a complete end chunk.
bool pngIsWhole(const QByteArray& bytes) {
    constexpr qsizetype signature = 8, chunkFrame = 12;
    qsizetype at = signature;
    while (at + chunkFrame <= bytes.size()) {
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "IEND")
            return true;
        at += chunkFrame + length;
    }
    return false;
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

bool PictureCompleteness::isWhole(const QByteArray& bytes, QByteArrayView format) {
    if (format == "bmp")
        return bmpIsWhole(bytes);
    if (format == "jpeg")
        return jpegIsWhole(bytes);
    if (format == "gif")
        return gifIsWhole(bytes);
    if (format == "png")
        return pngIsWhole(bytes);
    return true;
}
