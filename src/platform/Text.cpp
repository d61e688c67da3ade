/*
 * Implements the text rules: space trimming as view slices, a name check by substring search, and
 * URI escaping that walks the UTF-8 bytes once, keeping bytes allowed raw and existing %XX escapes
 * and encoding each other byte as %XX.
 */
#include "Text.h"

QStringView Spaces::trim(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QByteArrayView Spaces::trim(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    return bytes.sliced(begin, end - begin);
}

bool PlainName::isPlain(QStringView name) {
    // Any "..", not just a whole component, makes a name unplain, so "a..b" is refused too.
    return !name.isEmpty() && name != u"." && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u"..");
}

namespace {

// Unreserved and reserved characters: a URI holds them raw.
bool isRawInUri(char c) {
    static const QByteArray marks = QByteArrayLiteral("-._~:/?#[]@!$&'()*+,;=");
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           marks.contains(c);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

QString AddressUri::of(const QString& address) {
    static const char hex[] = "0123456789ABCDEF";
    const QByteArray bytes = address.toUtf8();
    QByteArray uri;
    uri.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // i + 2 < size needs both hex digits inside the bytes: a "%4" at the end, or "%zz",
        // becomes "%25" followed by the rest.
        const bool startsEscape = c == '%' && i + 2 < bytes.size() && isHexDigit(bytes[i + 1]) &&
                                  isHexDigit(bytes[i + 2]);
        if (isRawInUri(c) || startsEscape) {
            uri += c;
            continue;
        }
        // Unsigned, so a byte of a non-ASCII character splits into two nibbles of 0 to 15: "é" is
        // C3 A9 and becomes "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        uri += '%';
        uri += hex[byte >> 4];
        uri += hex[byte & 0xF];
    }
    return QString::fromLatin1(uri);
}
