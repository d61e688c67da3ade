/*
 * Reads little-endian integers and length-prefixed strings from a pickle's payload, moving one
 * position past each field padded to 4 bytes. Every read goes through take. When a field does not
 * fit, take moves the position to the end, so all later reads fail.
 */
#include "browsers/PickleReader.h"

#include <QtEndian>
#include <algorithm>

namespace {

constexpr qsizetype headerSize = 4;

qsizetype alignedTo4(qsizetype size) {
    return (size + 3) & ~qsizetype(3);
}

} // namespace

PickleReader::PickleReader(QByteArrayView pickle) {
    if (pickle.size() < headerSize)
        return;
    const quint32 payloadSize = qFromLittleEndian<quint32>(pickle.data());
    // A declared payload size beyond the bytes present leaves the payload empty, so every read
    // fails.
    if (payloadSize <= quint32(pickle.size() - headerSize))
        payload_ = pickle.sliced(headerSize, qsizetype(payloadSize));
}

std::optional<int32_t> PickleReader::readInt() {
    const auto field = take(4);
    if (!field)
        return std::nullopt;
    return qFromLittleEndian<qint32>(field->data());
}

std::optional<QByteArray> PickleReader::readString() {
    const auto length = readInt();
    if (!length || *length < 0)
        return std::nullopt;
    const auto bytes = take(*length);
    if (!bytes)
        return std::nullopt;
    return bytes->toByteArray();
}

std::optional<QString> PickleReader::readString16() {
    const auto length = readInt();
    // A length above half the payload cannot fit its UTF-16 units, so it is refused before the
    // byte count is computed.
    if (!length || *length < 0 || *length > payload_.size() / 2)
        return std::nullopt;
    const auto bytes = take(qsizetype(*length) * 2);
    if (!bytes)
        return std::nullopt;
    QString text(*length, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromLittleEndian<quint16>(bytes->data() + 2 * i));
    return text;
}

std::optional<QByteArrayView> PickleReader::take(qsizetype size) {
    if (size > payload_.size() - position_) {
        position_ = payload_.size();
        return std::nullopt;
    }
    const QByteArrayView field = payload_.sliced(position_, size);
    // Padding can run past the end: a 5-byte field in a 6-byte payload pads to 8, which is clamped
    // to 6, keeping the position within the payload.
    position_ = std::min(payload_.size(), position_ + alignedTo4(size));
    return field;
}
