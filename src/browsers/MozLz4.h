#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// Firefox's lz4 container: the magic "mozLz40\0", the decompressed size as a little-endian
// 32-bit number, then one raw lz4 block.
class MozLz4 {
public:
    // Larger decompressed sizes are refused before anything is allocated.
    static constexpr qsizetype maxDecompressedSize = 64 * 1024 * 1024;
    // The largest container whose block can stay within that bound (header plus lz4's
    // worst-case block size).
    static constexpr qsizetype maxContainerSize =
        12 + maxDecompressedSize + maxDecompressedSize / 255 + 16;

    // The decompressed bytes; nullopt for a wrong magic, a size above the bound, or a block
    // that is truncated, corrupt or larger than the size says.
    static std::optional<QByteArray> decompress(QByteArrayView bytes);
};
