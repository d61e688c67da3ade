#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

// Reads the fields of a serialized pickle: a 32-bit little-endian payload size, then fields
// each padded to 4 bytes. A field that would run past the payload's end is not read, and
// every later read fails too.
class PickleReader {
public:
    explicit PickleReader(QByteArrayView pickle);

    std::optional<int32_t> readInt();
    // A length in bytes, then the bytes.
    std::optional<QByteArray> readString();
    // A length in UTF-16 units, then the units.
    std::optional<QString> readString16();

private:
    // The next field of the given size, or nothing when it does not fit.
    std::optional<QByteArrayView> take(qsizetype size);

    QByteArrayView payload_;
    qsizetype position_ = 0;
};
