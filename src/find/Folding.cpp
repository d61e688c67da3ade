/*
 * Maps each UTF-16 unit on its own, so a folded string always keeps its input's length: ASCII is
 * lowercased directly, full-width forms are shifted into ASCII and folded again, the ideographic
 * space becomes a space, non-surrogate units from U+2E80 go through the Unihan tables, and the
 * rest use Qt's lowercase.
 */
#include "Folding.h"

#include "find/UnihanTables.h"

#include <QChar>
#include <algorithm>

namespace {

constexpr char16_t fullWidthFirst = 0xFF01; // ！
constexpr char16_t fullWidthLast = 0xFF5E;  // ～
constexpr char16_t fullWidthOffset = 0xFEE0;
constexpr char16_t ideographicSpace = 0x3000;

char16_t foldHan(char16_t c) {
    using namespace UnihanTables;
    if (c >= hanFirst && c <= hanLast) {
        const char16_t simplified = hanSimplified[c - hanFirst];
        return simplified ? simplified : c;
    }
    // Units outside the dense range are found by binary search in the sorted table; an absent unit
    // or a zero foldsTo leaves the unit as it is.
    const OtherHan* end = otherHan + otherHanCount;
    const OtherHan* other = std::lower_bound(
        otherHan, end, c, [](const OtherHan& o, char16_t wanted) { return o.character < wanted; });
    return other != end && other->character == c && other->foldsTo ? other->foldsTo : c;
}

} // namespace

char16_t Folding::fold(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    // Full-width A, 0xFF21, minus 0xFEE0 gives 0x41, and the recursive call then makes it a.
    if (c >= fullWidthFirst && c <= fullWidthLast)
        return fold(char16_t(c - fullWidthOffset));
    if (c == ideographicSpace)
        return u' ';
    if (c >= 0x2E80 && !QChar::isSurrogate(c))
        return foldHan(c);
    return QChar::toLower(c);
}

QString Folding::fold(QStringView text) {
    QString out(text.size(), Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (const QChar c : text)
        *to++ = fold(c.unicode());
    return out;
}
