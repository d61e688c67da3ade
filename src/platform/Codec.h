#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Code page 936 (GBK) text as the Windows-written files hold it. Bytes that are not valid
// GBK decode to one placeholder character each (U+DC80..U+DCFF) and encode back to the
// same byte, so an unchanged line is written back byte for byte.
class Codec {
public:
    static QString decode(QByteArrayView bytes);
    static QByteArray encode(QStringView text);

    // The character of one double-byte code, when the code page has one.
    static std::optional<QChar> decodePair(uchar lead, uchar trail);
};
