/*
 * Finds a page's title in raw HTML bytes with regular expressions. The bytes are read as Latin-1,
 * one character per byte, so a match's positions are byte offsets into the body. Only the title's
 * bytes are decoded. The charset comes from the Content-Type header, else from a <meta> tag naming
 * one, else UTF-8, and GBK-family names are handed to Codec. Numeric entities and five named ones
 * are replaced, then white space is collapsed.
 */
#include "quicksave/PageTitle.h"

#include "platform/Codec.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The charset named by "charset=" in text, lower case; empty when none.
QByteArray charsetIn(QByteArrayView text) {
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns any byte into one character, so the match never fails on bytes that are not
    // valid text.
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(text));
    // Lower case, so decoded can compare with its lowercase names.
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QString decoded(QByteArrayView bytes, const QByteArray& charset) {
    // These Chinese charset names are decoded by Codec rather than QStringDecoder.
    if (charset == "gbk" || charset == "gb2312" || charset == "gb18030" || charset == "x-gbk" ||
        charset == "cp936")
        return Codec::decode(bytes);
    QStringDecoder decoder(charset.isEmpty() ? "utf-8" : charset.constData());
    // A charset name QStringDecoder does not know falls back to UTF-8.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder(bytes);
}

QString withEntitiesReplaced(QString text) {
    static const QRegularExpression numeric(QStringLiteral("&#(x[0-9A-Fa-f]+|[0-9]+);"));
    QString out;
    qsizetype last = 0;
    for (auto it = numeric.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString digits = match.captured(1);
        bool valid = false;
        // "&#x41;" reads 0x41 and "&#65;" reads 65, both "A".
        const uint code =
            digits.startsWith(u'x') ? digits.mid(1).toUInt(&valid, 16) : digits.toUInt(&valid, 10);
        out += text.mid(last, match.capturedStart() - last);
        // Digits too long for toUInt, zero, or a value past U+10FFFF give U+FFFD.
        const char32_t character = valid && code > 0 && code <= 0x10FFFF ? code : 0xFFFD;
        out += QString::fromUcs4(&character, 1);
        last = match.capturedEnd();
    }
    out += text.mid(last);
    // Numeric entities go first and "&amp;" last, so "&amp;lt;" ends as "&lt;" and "&amp;#65;" as
    // "&#65;", each replaced once.
    for (const auto& [entity, character] :
         {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&amp;", "&"}})
        out.replace(QLatin1String(entity), QLatin1String(character));
    return out;
}

} // namespace

QString PageTitle::of(QByteArrayView body, QByteArrayView contentType) {
    // Markup is ASCII in every charset a page may declare here, so it is found in the bytes.
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString markup = QString::fromLatin1(body);
    const QRegularExpressionMatch found = title.match(markup);
    if (!found.hasMatch())
        return {};
    QByteArray charset = charsetIn(contentType);
    if (charset.isEmpty()) {
        const QRegularExpressionMatch declared = meta.match(markup);
        if (declared.hasMatch())
            charset = charsetIn(declared.captured(0).toLatin1());
    }
    // The capture's character offsets in the Latin-1 text are byte offsets, so they slice the
    // original bytes.
    const QByteArrayView text = body.sliced(found.capturedStart(1), found.capturedLength(1));
    // simplified trims both ends and turns every run of white space into one space.
    return withEntitiesReplaced(decoded(text, charset)).simplified();
}
