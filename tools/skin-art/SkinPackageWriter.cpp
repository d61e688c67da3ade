/*
 * Turns drawn pictures into a skin folder. write creates the folder, saves the picture of each key
 * from SkinKeys::pictureNames as key.png, and then writes skin.ini last. crc32, bigEndian and
 * pngChunk build the chunks that unfilteredPng strings into a minimal PNG. Any failure throws
 * std::runtime_error and leaves the files already written in place.
 */
#include "SkinPackageWriter.h"

#include "skin/SkinKey.h"

#include <QDir>
#include <QSaveFile>
#include <QtEndian>
#include <array>
#include <stdexcept>

namespace {

quint32 crc32(QByteArrayView bytes) {
    // The lookup table is built once, on the first call, through the static's initialisation.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // The register starts at all ones, each byte is folded in through the table, and the result is
    // inverted at the end.
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : bytes)
        c = table[(c ^ quint8(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value) {
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
    const QByteArray typed = type + data;
    // The length counts only the data. The CRC covers the type and the data but not the length.
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// An 8-bit RGBA PNG whose rows carry no filter and whose data is stored uncompressed: the
// pictures are a few kilobytes, and the program decodes them on its way to the first window,
// where unfiltering and inflating would cost more than reading the larger files.
QByteArray unfilteredPng(const QImage& picture) {
    // The canvases are premultiplied, so this conversion also divides out alpha, giving the
    // straight RGBA bytes that PNG stores.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    const qsizetype rowBytes = qsizetype(rgba.width()) * 4;
    for (int y = 0; y < rgba.height(); ++y) {
        // A filter-type 0 byte goes before each row, so rows ends at height × (1 + 4 × width)
        // bytes: for 22 × 22 that is 22 × 89 = 1958.
        rows += '\0';
        rows += QByteArrayView(reinterpret_cast<const char*>(rgba.constScanLine(y)), rowBytes);
    }
    QByteArray header = bigEndian(quint32(rgba.width())) + bigEndian(quint32(rgba.height()));
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    // qCompress puts the length before a zlib stream; level 0 stores the data.
    const QByteArray zlibStream = qCompress(rows, 0).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", zlibStream) + pngChunk("IEND", {});
}

} // namespace

// Colours are stored as 0x00BBGGRR, red in the low byte.
QByteArray SkinPackageWriter::colourValue(const QColor& colour, bool hex) {
    // Example: sea blue's fore, #12508a, becomes 0x8A5012, which is 9064466 in decimal or &H8A5012
    // in hex. Alpha is dropped, and the hex form has no leading zeros.
    const quint32 value =
        quint32(colour.red()) | quint32(colour.green()) << 8 | quint32(colour.blue()) << 16;
    return hex ? "&H" + QByteArray::number(value, 16).toUpper() : QByteArray::number(value);
}

QByteArray SkinPackageWriter::skinIni(const SkinPalette& palette) {
    QByteArray text;
    const auto line = [&text](const QByteArray& content) { text += content + "\r\n"; };
    line("[main]");
    line("Edition=3.1");
    line("[folder]");
    for (const QString& key : SkinKeys::pictureNames())
        line(key.toLatin1() + '=' + key.toLatin1() + ".png");
    line("[color]");
    line("win_forecolor=" + colourValue(palette.fore, palette.hexColours));
    line("win_comcolor=" + colourValue(palette.com, palette.hexColours));
    line("win_backcolor=" + colourValue(palette.back, palette.hexColours));
    line("[SkinInfo]");
    line("SkinIndex=" + QByteArray::number(palette.skinIndex));
    return text;
}

void SkinPackageWriter::write(const QString& folder, const SkinPalette& palette,
                              const QMap<QString, QImage>& pictures) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const QString& key : SkinKeys::pictureNames()) {
        const QString path = folder + '/' + key + ".png";
        // The check comes before the file is opened, so a missing picture creates no file of its
        // own. Pictures whose keys are not listed are never written.
        if (!pictures.contains(key))
            throw std::runtime_error("no picture drawn for " + key.toStdString());
        // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
        // leaves no half-written PNG there.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(unfilteredPng(pictures[key])) < 0 ||
            !file.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    // This is reached only after every picture has been saved.
    QSaveFile ini(folder + "/skin.ini");
    if (!ini.open(QIODevice::WriteOnly) || ini.write(skinIni(palette)) < 0 || !ini.commit())
        throw std::runtime_error("cannot write " + ini.fileName().toStdString());
}
