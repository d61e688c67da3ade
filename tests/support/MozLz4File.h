#pragma once

#include <QByteArray>
#include <QtEndian>
#include <lz4.h>

// Bytes packed the way Firefox writes its session files: "mozLz40\0", the size as a
// little-endian 32-bit number, one lz4 block.
inline QByteArray mozLz4File(const QByteArray& content) {
    QByteArray block(LZ4_compressBound(int(content.size())), Qt::Uninitialized);
    block.truncate(LZ4_compress_default(content.constData(), block.data(), int(content.size()),
                                        int(block.size())));
    QByteArray size(4, Qt::Uninitialized);
    qToLittleEndian<quint32>(quint32(content.size()), size.data());
    return QByteArray("mozLz40\0", 8) + size + block;
}
