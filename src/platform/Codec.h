#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Code page 936 (GBK) text as the Windows-written files hold it. Bytes that are not valid
// GBK decode to one placeholder character each (U+DC80..U+DCFF) and encode back to the
// same byte, so an unchanged line is written back byte for byte.
namespace Codec {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);
// Encodes text at out, which must have room for two bytes per character; answers the
// end of what was written (the fast path for writing many lines into one buffer).
char* encodeTo(QStringView text, char* out);

// Decodes bytes at out in UTF-8, as a UTF-8 text stream writes decode(bytes): a byte that is
// not valid GBK becomes the replacement character U+FFFD. out must have room for three bytes
// per byte; answers the end of what was written.
char* decodeToUtf8(QByteArrayView bytes, char* out);

// Where the first n characters of bytes end, as decode() reads them; bytes.size() when
// there are fewer.
qsizetype byteOffsetOf(QByteArrayView bytes, qsizetype n);
// text in GBK, or nullopt when a character has no code (encode() would write "?").
std::optional<QByteArray> encodeExactly(QStringView text);

// True for a character GBK holds and reads back as the same character.
bool holds(char32_t character);
// The characters of text that GBK cannot hold, each once, in the order they first stand.
QString unheld(QStringView text);

// The character of one double-byte code, when the code page has one.
std::optional<QChar> decodePair(uchar lead, uchar trail);

} // namespace Codec
