/*
 * Unpacks a Firefox mozLz4 container after checking its magic and its declared size.
 */
#include "browsers/MozLz4.h"

#include <QtEndian>
#include <climits>
#include <lz4.h>

namespace {

constexpr QByteArrayView magic("mozLz40\0", 8);
constexpr qsizetype headerSize = magic.size() + qsizetype(sizeof(quint32));

} // namespace

std::optional<QByteArray> MozLz4::decompress(QByteArrayView bytes) {
    if (bytes.size() < headerSize || !bytes.startsWith(magic))
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(bytes.data() + magic.size());
    const QByteArrayView block = bytes.sliced(headerSize);
    // The bound is checked before any allocation, and the block's length must fit the int
    // parameter of LZ4.
    if (size > maxDecompressedSize || block.size() > INT_MAX)
        return std::nullopt;
    QByteArray decompressed(qsizetype(size), Qt::Uninitialized);
    // LZ4_decompress_safe writes at most size bytes and returns a negative count for a corrupt,
    // truncated or oversized block.
    const int written =
        LZ4_decompress_safe(block.data(), decompressed.data(), int(block.size()), int(size));
    if (written < 0)
        return std::nullopt;
    decompressed.truncate(written);
    return decompressed;
}
