/*
 * Turns a downloaded news page into a small, bounded HTML fragment for the news strip. fromBody
 * picks a decoding from the page's charset declaration, and fromText makes a single Flattener
 * pass. A cursor reads markup and text as it comes. A short list of inline elements is rewritten
 * with filtered href, style and color attributes, and every other element keeps only its text. A
 * stack of open elements is closed at the end, so the output is always balanced. Limits on text,
 * element count, depth, word length and attribute sizes keep the output bounded whatever the page
 * holds.
 */
#include "FlatNewsPage.h"

#include "platform/BoundedCursor.h"
#include "platform/Codec.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

// U+200B, the zero-width space, lets the strip wrap long runs of characters without showing a gap.
constexpr QChar breakOpportunity(0x200B);
constexpr char32_t replacementCharacter = 0xFFFD;
// Tag names are cut to this many characters before they are compared.
constexpr qsizetype nameLimit = 16;
constexpr qsizetype hrefLimit = 2048;
constexpr qsizetype styleLimit = 512;
constexpr qsizetype styleValueLimit = 40;
constexpr qsizetype colorLimit = 32;

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isNameChar(QChar c) {
    return isAsciiLetter(c) || isAsciiDigit(c);
}

bool isOneOf(QStringView name, std::initializer_list<QLatin1StringView> names) {
    for (QLatin1StringView candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

// The element written for a page element, or nothing when only its text is kept.
QString writtenName(const QString& name) {
    // The page's body becomes a div, so the fragment never holds a second body.
    if (name == u"body")
        return QStringLiteral("div");
    if (isOneOf(name, {QLatin1StringView("a"), QLatin1StringView("b"), QLatin1StringView("strong"),
                       QLatin1StringView("i"), QLatin1StringView("em"), QLatin1StringView("u"),
                       QLatin1StringView("font"), QLatin1StringView("span"),
                       QLatin1StringView("div"), QLatin1StringView("p")}))
        return name;
    return QString();
}

// Elements whose content is not text to show.
bool hidesContent(QStringView name) {
    return isOneOf(name, {QLatin1StringView("script"), QLatin1StringView("style"),
                          QLatin1StringView("title")});
}

// Dropped block elements: their text stays apart from the text around them.
bool separatesWords(QStringView name) {
    return isOneOf(name,
                   {QLatin1StringView("table"), QLatin1StringView("tr"), QLatin1StringView("td"),
                    QLatin1StringView("th"), QLatin1StringView("li"), QLatin1StringView("ul"),
                    QLatin1StringView("ol"), QLatin1StringView("h1"), QLatin1StringView("h2"),
                    QLatin1StringView("h3"), QLatin1StringView("h4"), QLatin1StringView("h5"),
                    QLatin1StringView("h6"), QLatin1StringView("hr"), QLatin1StringView("center"),
                    QLatin1StringView("blockquote"), QLatin1StringView("pre")});
}

std::optional<char32_t> namedEntity(QStringView name) {
    struct Entity {
        QLatin1StringView name;
        char32_t code;
    };
    static constexpr Entity entities[] = {
        {QLatin1StringView("amp"), u'&'},     {QLatin1StringView("lt"), u'<'},
        {QLatin1StringView("gt"), u'>'},      {QLatin1StringView("quot"), u'"'},
        {QLatin1StringView("apos"), u'\''},   {QLatin1StringView("nbsp"), 0xA0},
        {QLatin1StringView("copy"), 0xA9},    {QLatin1StringView("reg"), 0xAE},
        {QLatin1StringView("middot"), 0xB7},  {QLatin1StringView("laquo"), 0xAB},
        {QLatin1StringView("raquo"), 0xBB},   {QLatin1StringView("ndash"), 0x2013},
        {QLatin1StringView("mdash"), 0x2014}, {QLatin1StringView("lsquo"), 0x2018},
        {QLatin1StringView("rsquo"), 0x2019}, {QLatin1StringView("ldquo"), 0x201C},
        {QLatin1StringView("rdquo"), 0x201D}, {QLatin1StringView("hellip"), 0x2026},
    };
    for (const Entity& entity : entities) {
        if (name == entity.name)
            return entity.code;
    }
    return std::nullopt;
}

std::optional<char32_t> entity(QStringView name) {
    if (!name.startsWith(u'#'))
        return namedEntity(name);
    const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
    bool ok = false;
    // "#x41" is read as base 16 from "41", giving 0x41 ('A'). "#65" is read as decimal 65, which
    // is also 'A'.
    const uint code = name.sliced(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
    // Code 0, values past the Unicode range, surrogates and unparsable numbers such as "&#;" all
    // become U+FFFD. They are not dropped.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return replacementCharacter;
    return char32_t(code);
}

// The character of the reference "&...;" at the cursor, which moves past it; a "&" that starts
// no known reference stands for itself.
char32_t readReference(BoundedCursor<QStringView>& text) {
    constexpr qsizetype longestName = 10;
    const QStringView name = text.rest().sliced(1);
    qsizetype end = 0;
    // Reads at most eleven name characters: the check runs before each increment, so `end` can
    // reach 11.
    while (end < name.size() && end <= longestName && (isNameChar(name[end]) || name[end] == u'#'))
        ++end;
    // A reference needs at least one name character and a closing ';'. "&amp x" is left as a
    // literal '&' followed by "amp x".
    if (end > 0 && end < name.size() && name[end] == u';') {
        if (const std::optional<char32_t> code = entity(name.first(end))) {
            // Skips the '&', the name and the ';'.
            text.skip(end + 2);
            return *code;
        }
    }
    text.skip(1);
    return u'&';
}

QString decodedValue(QStringView value) {
    QString decoded;
    BoundedCursor cursor(value);
    while (!cursor.atEnd()) {
        if (cursor.peek() == u'&') {
            // Attribute values are decoded before they are filtered and escaped again, so "&quot;"
            // cannot close the written attribute early.
            decoded += QStringView(QChar::fromUcs4(readReference(cursor)));
        } else {
            decoded += cursor.peek();
            cursor.skip(1);
        }
    }
    return decoded;
}

// Also escapes '"', because the result is placed inside double-quoted attribute values.
QString escaped(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (c == u'&')
            result += u"&amp;";
        else if (c == u'<')
            result += u"&lt;";
        else if (c == u'>')
            result += u"&gt;";
        else if (c == u'"')
            result += u"&quot;";
        else
            result += c;
    }
    return result;
}

// A style value without anything that could reach outside the strip: plain words, colours
// and numbers; sizes below 100.
bool isModestValue(QStringView property, QStringView value) {
    const bool isSize = property == u"font-size" || property.startsWith(u"margin");
    qsizetype digits = 0;
    for (QChar c : value) {
        // Counts consecutive digits. Any other character resets the count, so "1.5em" never counts
        // more than one digit in a row.
        digits = isAsciiDigit(c) ? digits + 1 : 0;
        // Sizes allow at most two digits in a row: "12px" passes, while "120px" drops the
        // declaration.
        if (isSize && digits > 2)
            return false;
        // Only letters, digits and the characters # . , ( ) % space and hyphen may appear, so
        // quotes, colons, slashes and semicolons reject the value.
        if (!isNameChar(c) && !QStringView(u"#.,()% -").contains(c))
            return false;
    }
    return true;
}

QString modestStyle(QStringView style) {
    static const QLatin1StringView allowed[] = {
        QLatin1StringView("color"),       QLatin1StringView("background-color"),
        QLatin1StringView("font-weight"), QLatin1StringView("font-style"),
        QLatin1StringView("font-size"),   QLatin1StringView("text-decoration"),
        QLatin1StringView("white-space"), QLatin1StringView("margin"),
        QLatin1StringView("margin-left"), QLatin1StringView("margin-right"),
        QLatin1StringView("margin-top"),  QLatin1StringView("margin-bottom"),
    };
    QString kept;
    // Example: "COLOR: red; position:absolute; font-size:9pt" keeps "color:red;font-size:9pt;".
    // The property is lowercased and checked against the list, and the value keeps its case.
    for (QStringView declaration : style.tokenize(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = declaration.first(colon).trimmed().toString().toLower();
        const QStringView value = declaration.sliced(colon + 1).trimmed();
        if (std::find(std::begin(allowed), std::end(allowed), property) == std::end(allowed) ||
            value.isEmpty() || value.size() > styleValueLimit || !isModestValue(property, value))
            continue;
        kept += property + u':' + value.toString() + u';';
    }
    return kept;
}

struct Attributes {
    std::optional<QString> href;
    QString style;
    QString color;
    // An unclosed tag at the end of the page is never written.
    bool closed = false; // the tag ended with ">" before the end of the page
};

// The single pass over the page: markup is read as it comes and written out only within the
// bounds.
class Flattener {
public:
    Flattener(QStringView page, const QUrl& address) : in_(page), address_(address) {}

    QString run() {
        // Reading stops once textLimit characters have been written; the rest of the page is
        // ignored.
        while (!in_.atEnd() && text_ < FlatNewsPage::textLimit) {
            if (in_.peek() == u'<')
                readMarkup();
            else
                readCharacter();
        }
        // Every element still open, including those left open by the page, is closed in reverse
        // order.
        while (!open_.empty())
            writeEndTag();
        return out_;
    }

private:
    void readCharacter() {
        const QStringView rest = in_.rest();
        const QChar c = rest[0];
        if (c == u'&') {
            writeCharacter(readReference(in_));
        } else if (c.isHighSurrogate() && rest.size() > 1 && rest[1].isLowSurrogate()) {
            writeCharacter(QChar::surrogateToUcs4(c, rest[1]));
            in_.skip(2);
        } else {
            writeCharacter(c.unicode());
            in_.skip(1);
        }
    }

    void readMarkup() {
        const QStringView rest = in_.rest();
        // A comment with no "-->" swallows the rest of the page.
        if (rest.startsWith(u"<!--")) {
            in_.skip(4);
            in_.skipPast(QStringView(u"-->"));
        } else if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            in_.skipPast(u'>');
        } else if (rest.size() > 1 && rest[1] == u'/') {
            in_.skip(2);
            const QString name = readName();
            in_.skipPast(u'>');
            endElement(name);
        } else if (rest.size() > 1 && isAsciiLetter(rest[1])) {
            in_.skip(1);
            const QString name = readName();
            const Attributes attributes = readAttributes();
            if (attributes.closed)
                startElement(name, attributes);
        } else {
            writeCharacter(u'<');
            in_.skip(1);
        }
    }

    QString readName() {
        const QStringView name = in_.takeWhile(isNameChar);
        return name.first(std::min(name.size(), nameLimit)).toString().toLower();
    }

    void skipSpaces() { in_.takeWhile(isSpace); }

    Attributes readAttributes() {
        Attributes attributes;
        while (!in_.atEnd()) {
            const QChar c = in_.peek();
            if (c == u'>') {
                in_.skip(1);
                attributes.closed = true;
                return attributes;
            }
            // Stray '/', '=' and spaces between attributes are stepped over one at a time.
            if (isSpace(c) || c == u'/' || c == u'=') {
                in_.skip(1);
                continue;
            }
            const QStringView name = in_.takeWhile([](QChar next) {
                return !isSpace(next) && next != u'=' && next != u'>' && next != u'/';
            });
            skipSpaces();
            // An attribute without '=' is read and then ignored.
            if (!in_.atEnd() && in_.peek() == u'=') {
                in_.skip(1);
                skipSpaces();
                keep(name, readValue(), attributes);
            }
        }
        return attributes;
    }

    QStringView readValue() {
        if (in_.atEnd())
            return {};
        const QChar quote = in_.peek();
        if (quote == u'"' || quote == u'\'') {
            in_.skip(1);
            // The closing quote is skipped as well; a value with no closing quote runs to the end
            // of the page.
            const QStringView value = in_.takeUntil(quote);
            in_.skip(1);
            return value;
        }
        return in_.takeWhile([](QChar c) { return !isSpace(c) && c != u'>'; });
    }

    static void keep(QStringView name, QStringView value, Attributes& attributes) {
        // Only the first href, style and color count. Each is cut to its limit before it is
        // decoded.
        if (name.compare(u"href", Qt::CaseInsensitive) == 0 && !attributes.href)
            attributes.href = decodedValue(value.first(std::min(value.size(), hrefLimit)));
        else if (name.compare(u"style", Qt::CaseInsensitive) == 0 && attributes.style.isEmpty())
            attributes.style = decodedValue(value.first(std::min(value.size(), styleLimit)));
        else if (name.compare(u"color", Qt::CaseInsensitive) == 0 && attributes.color.isEmpty())
            attributes.color = decodedValue(value.first(std::min(value.size(), colorLimit)));
    }

    void startElement(const QString& name, const Attributes& attributes) {
        if (hidesContent(name)) {
            // The content of script, style and title is skipped up to the matching end tag, so
            // none of it is written as text.
            skipContentOf(name);
            return;
        }
        if (name == u"br") {
            // Past elementLimit a br is no longer written, but it still ends the current word.
            if (written_ < FlatNewsPage::elementLimit) {
                out_ += u"<br>";
                ++written_;
            }
            afterBreak();
            return;
        }
        const QString tag = writtenName(name);
        if (tag.isEmpty()) {
            // Dropped block elements such as td or li still become a space, so
            // "<td>a</td><td>b</td>" gives "a b" rather than "ab".
            if (separatesWords(name))
                writeSpace();
            return;
        }
        // Elements refused for depth or count are tallied in dropped_ instead of being pushed, so
        // their end tags can be matched up later.
        if (open_.size() >= size_t(FlatNewsPage::depthLimit) ||
            written_ >= FlatNewsPage::elementLimit) {
            ++dropped_;
            return;
        }
        out_ += u'<' + tag + attributeText(tag, attributes) + u'>';
        open_.push_back(tag);
        ++written_;
    }

    QString attributeText(const QString& tag, const Attributes& attributes) const {
        QString text;
        if (tag == u"a" && attributes.href) {
            // Relative links are resolved against the page address. Links that do not resolve to a
            // valid URL are written without href.
            const QUrl link = address_.resolved(QUrl(*attributes.href));
            if (link.isValid())
                text +=
                    QStringLiteral(" href=\"") + escaped(link.toString(QUrl::FullyEncoded)) + u'"';
        }
        if (const QString style = modestStyle(attributes.style); !style.isEmpty())
            text += QStringLiteral(" style=\"") + escaped(style) + u'"';
        // A colour may hold only letters, digits and '#', so it is written without escaping.
        if (tag == u"font" && !attributes.color.isEmpty() &&
            std::all_of(attributes.color.cbegin(), attributes.color.cend(),
                        [](QChar c) { return isNameChar(c) || c == u'#'; }))
            text += QStringLiteral(" color=\"") + attributes.color + u'"';
        return text;
    }

    void endElement(const QString& name) {
        const QString tag = writtenName(name);
        if (tag.isEmpty()) {
            if (separatesWords(name))
                writeSpace();
            return;
        }
        // While any element is counted as dropped, the next end tag of a kept kind is taken as
        // that element's close and writes nothing.
        if (dropped_ > 0) {
            --dropped_;
            return;
        }
        const auto match = std::find(open_.rbegin(), open_.rend(), tag);
        // An end tag with no open element of its kind is ignored.
        if (match == open_.rend())
            return;
        // Example: with open_ holding div, b and i, "</b>" matches index 1, so depth is 1. Then
        // "</i></b>" is written, closing the inner element first.
        const size_t depth = size_t(open_.rend() - match) - 1;
        while (open_.size() > depth)
            writeEndTag();
    }

    void writeEndTag() {
        out_ += QStringLiteral("</") + open_.back() + u'>';
        open_.pop_back();
    }

    void skipContentOf(const QString& name) {
        const qsizetype end =
            in_.rest().indexOf(QStringLiteral("</") + name, 0, Qt::CaseInsensitive);
        // When no end tag follows, the cursor jumps to the end of the page.
        in_.skip(end < 0 ? in_.left() : end);
        in_.skipPast(u'>');
    }

    void writeCharacter(char32_t code) {
        // ASCII whitespace collapses into at most one space in a row.
        if (code < 0x80 && isSpace(QChar(char16_t(code)))) {
            writeSpace();
            return;
        }
        // Other control characters and lone surrogates are dropped and count toward no limit.
        if (code < 0x20 || code == 0x7F || (code >= 0xD800 && code <= 0xDFFF))
            return;
        out_ += escaped(QChar::fromUcs4(code));
        ++text_;
        lastWasSpace_ = false;
        // After wordLimit characters without a space or break, a break opportunity is inserted and
        // the count starts again.
        if (++word_ >= FlatNewsPage::wordLimit) {
            out_ += breakOpportunity;
            word_ = 0;
        }
    }

    void writeSpace() {
        if (!lastWasSpace_) {
            out_ += u' ';
            ++text_;
        }
        afterBreak();
    }

    void afterBreak() {
        lastWasSpace_ = true;
        word_ = 0;
    }

    BoundedCursor<QStringView> in_;
    QUrl address_;
    QString out_;
    // Tag names written and not yet closed, innermost last.
    std::vector<QString> open_;
    // Elements written so far, br included, checked against elementLimit.
    int written_ = 0;
    int dropped_ = 0; // elements not written for the depth or element bound, still open
    // Characters written, spaces included, checked against textLimit.
    qsizetype text_ = 0;
    int word_ = 0;
    // Starts true, so whitespace at the start of the page writes nothing.
    bool lastWasSpace_ = true;
};

} // namespace

QString FlatNewsPage::fromBody(const QByteArray& body, const QUrl& address) {
    static const QRegularExpression charset(
        QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched for a charset, read as Latin-1 so that any byte can
    // be matched.
    const QString head = QString::fromLatin1(body.left(1024));
    const QString name = charset.match(head).captured(1).toLower();
    // Example: <meta charset="GB2312"> captures "gb2312", and the body goes to Codec::decode. No
    // declaration, or any other name, means UTF-8.
    const bool gbk = name == u"gbk" || name == u"gb2312" || name == u"gb18030";
    return fromText(gbk ? Codec::decode(body) : QString::fromUtf8(body), address);
}

QString FlatNewsPage::fromText(QStringView page, const QUrl& address) {
    return Flattener(page, address).run();
}
