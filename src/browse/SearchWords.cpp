/*
 * Turns search words into the percent-encoded text of a query value, in GBK with numeric character
 * references for what GBK lacks, or in UTF-8.
 */
#include "SearchWords.h"

#include "platform/Codec.h"

#include <QByteArray>
#include <optional>

namespace {

QByteArray gbkBytes(QStringView words) {
    QByteArray bytes;
    for (qsizetype i = 0; i < words.size();) {
        // A lone surrogate counts as one character, and its code unit gives the reference number.
        const bool pair =
            words[i].isHighSurrogate() && i + 1 < words.size() && words[i + 1].isLowSurrogate();
        const QStringView character = words.sliced(i, pair ? 2 : 1);
        const char32_t point =
            pair ? QChar::surrogateToUcs4(words[i], words[i + 1]) : words[i].unicode();
        i += character.size();
        if (const std::optional<QByteArray> code = Codec::encodeExactly(character))
            bytes += *code;
        else
            bytes += "&#" + QByteArray::number(uint(point)) + ';';
    }
    return bytes;
}

} // namespace

QString SearchWords::encoded(QStringView words, Charset charset) {
    const QByteArray bytes = charset == Charset::Gbk ? gbkBytes(words) : words.toUtf8();
    // The percent-encoded bytes are all ASCII, so reading them as Latin-1 keeps each of them
    // unchanged.
    return QString::fromLatin1(bytes.toPercentEncoding());
}
