/*
 * Makes outside text storable in a GBK library line. Names pass through storableLine, which
 * replaces what GBK cannot hold. Addresses instead have a non-ASCII host converted to its ASCII
 * form by QUrl::toAce, and every unstorable character, control character or space is
 * percent-encoded as UTF-8 bytes.
 */
#include "interchange/GbkSafeText.h"

#include "library/EntryLine.h"
#include "platform/Codec.h"
#include "platform/Text.h"

#include <QUrl>

namespace {

const QString emptyTitleName = QStringLiteral("没有该网址的网名！");

bool isControl(char32_t character) {
    // C0 controls, plus DEL and the C1 range.
    return character < 0x20 || (character >= 0x7f && character < 0xa0);
}

// Each character as itself, a space when it is a control character or the no-break space
// (which GBK cannot hold), "?" when GBK cannot hold it; then spaces trimmed.
QString storableLine(QStringView text) {
    QString line;
    line.reserve(text.size());
    // Iterating code points judges a surrogate pair as one character.
    for (const char32_t character : text.toUcs4()) {
        if (isControl(character) || character == 0xa0)
            line += u' ';
        else if (Codec::holds(character))
            line += QChar(character);
        else
            line += u'?';
    }
    return Spaces::trim(line).toString();
}

QString percentEncoded(char32_t character) {
    QString encoded;
    // Each UTF-8 byte becomes "%" and two uppercase hex digits: a space gives "%20".
    for (const char byte : QString::fromUcs4(&character, 1).toUtf8())
        encoded += QStringLiteral("%%1").arg(uchar(byte), 2, 16, QChar(u'0')).toUpper();
    return encoded;
}

// Where the host name of "scheme://user@host:port/..." stands: from the "//" to the first
// "/", "?" or "#", after any "@", before any port. Empty when the address has no host.
std::pair<qsizetype, qsizetype> hostSpan(QStringView address) {
    const qsizetype slashes = address.indexOf(u"://");
    if (slashes <= 0)
        return {0, 0};
    const qsizetype start = slashes + 3;
    qsizetype end = start;
    while (end < address.size() && !QStringView(u"/?#").contains(address[end]))
        ++end;
    const QStringView authority = address.sliced(start, end - start);
    // With no "@", lastIndexOf answers -1 and the host starts right after "//".
    const qsizetype hostStart = start + authority.lastIndexOf(u'@') + 1;
    qsizetype hostEnd = end;
    // A host in brackets keeps its colons as part of the host.
    if (const qsizetype colon = address.sliced(hostStart, end - hostStart).lastIndexOf(u':');
        colon >= 0 && address[hostStart] != u'[')
        hostEnd = hostStart + colon;
    return {hostStart, hostEnd - hostStart};
}

} // namespace

QString GbkSafeText::siteName(QStringView title) {
    // The cut counts UTF-16 units and may end on a space, hence the second trim.
    const QString name = Spaces::trim(storableLine(title).left(EntryLine::nameWidth)).toString();
    return name.isEmpty() ? emptyTitleName : name;
}

QString GbkSafeText::categoryName(QStringView name, const QString& fallback) {
    const QString stored = storableLine(name);
    return stored.isEmpty() ? fallback : stored;
}

QString GbkSafeText::address(QStringView address) {
    QString text = address.trimmed().toString();
    const auto [hostStart, hostLength] = hostSpan(text);
    const QString host = text.sliced(hostStart, hostLength);
    if (!host.isEmpty() &&
        std::any_of(host.begin(), host.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        const QByteArray ascii = QUrl::toAce(host);
        // When toAce answers empty, the host stays as written.
        if (!ascii.isEmpty())
            text.replace(hostStart, hostLength, QString::fromLatin1(ascii));
    }
    QString stored;
    stored.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        if (isControl(character) || character == u' ' || !Codec::holds(character))
            stored += percentEncoded(character);
        else
            stored += QChar(character);
    }
    return stored;
}
