#include "interchange/FindLines.h"

#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <QStringEncoder>
#include <algorithm>
#include <charconv>

namespace {

bool splitsLine(char16_t c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// Appends the UTF-8 of GBK bytes at out, each tab, CR or LF as a space (none of them is part
// of a double-byte code); answers the end of what was written.
char* appendField(QByteArrayView gbk, char* out) {
    char* const end = Codec::decodeToUtf8(gbk, out);
    std::replace_if(
        out, end, [](char c) { return splitsLine(char16_t(c)); }, ' ');
    return end;
}

} // namespace

QByteArray FindLines::field(const QString& name) {
    QString text = name;
    std::replace_if(
        text.begin(), text.end(), [](QChar c) { return splitsLine(c.unicode()); }, QChar(u' '));
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    return toUtf8(text);
}

void FindLines::append(QByteArrayView fileField, const QList<QByteArray>& categoryFields,
                       QByteArrayView entryLine, QByteArray& out) {
    const EntryLine::ColumnBytes columns = EntryLine::columnBytes(entryLine);
    const qsizetype category = columns.letter.size() == 1 ? columns.letter[0] - 'A' : -1;
    const QByteArrayView categoryField =
        category >= 0 && category < categoryFields.size() ? categoryFields[category] : "";
    // Three bytes of UTF-8 at most for each byte of GBK; four tabs, the visits and the LF.
    constexpr qsizetype countAndBreaks = 16;
    const qsizetype most = fileField.size() + categoryField.size() +
                           3 * (columns.siteName.size() + columns.address.size()) + countAndBreaks;
    const qsizetype start = out.size();
    out.resize(start + most);
    char* at = out.data() + start;
    at = std::copy(fileField.begin(), fileField.end(), at);
    *at++ = '\t';
    at = std::copy(categoryField.begin(), categoryField.end(), at);
    *at++ = '\t';
    at = appendField(columns.siteName, at);
    *at++ = '\t';
    at = appendField(columns.address, at);
    *at++ = '\t';
    at = std::to_chars(at, out.data() + out.size(), EntryLine::visits(entryLine)).ptr;
    *at++ = '\n';
    out.truncate(at - out.constData());
}
