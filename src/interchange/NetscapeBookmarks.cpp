#include "interchange/NetscapeBookmarks.h"

#include <QHash>
#include <optional>

namespace {

constexpr QByteArrayView doctype = "<!DOCTYPE NETSCAPE-Bookmark-file-1>";

// One tag of the file: its lower-case name ("/dl" for an end tag) and its attributes with
// lower-case names.
struct Tag {
    QByteArray name;
    QHash<QByteArray, QByteArray> attributes;
};

QString decodedText(QByteArrayView raw) {
    static const QHash<QByteArray, QString> named = {
        {"amp", QStringLiteral("&")},  {"lt", QStringLiteral("<")},
        {"gt", QStringLiteral(">")},   {"quot", QStringLiteral("\"")},
        {"apos", QStringLiteral("'")}, {"nbsp", QString(QChar(0xa0))},
    };
    const QString text = QString::fromUtf8(raw);
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semicolon = text[i] == u'&' ? text.indexOf(u';', i) : -1;
        if (semicolon > i + 1 && semicolon - i <= 10) {
            const QStringView entity = QStringView(text).sliced(i + 1, semicolon - i - 1);
            bool isNumber = false;
            uint code = 0;
            if (entity.startsWith(u"#x") || entity.startsWith(u"#X"))
                code = entity.sliced(2).toUInt(&isNumber, 16);
            else if (entity.startsWith(u'#'))
                code = entity.sliced(1).toUInt(&isNumber, 10);
            if (isNumber && code > 0 && code <= 0x10ffff) {
                const char32_t character = code;
                decoded += QString::fromUcs4(&character, 1);
                i = semicolon;
                continue;
            }
            if (const auto found = named.constFind(entity.toLatin1()); found != named.cend()) {
                decoded += *found;
                i = semicolon;
                continue;
            }
        }
        decoded += text[i];
    }
    return decoded;
}

// Reads the tags and the text between them, one at a time.
class TagReader {
public:
    explicit TagReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }

    // The raw text up to the next tag, which is then read into tag.
    QByteArrayView nextTag(Tag& tag) {
        const qsizetype open = bytes_.indexOf('<', position_);
        const qsizetype textEnd = open < 0 ? bytes_.size() : open;
        const QByteArrayView text = bytes_.sliced(position_, textEnd - position_);
        position_ = textEnd;
        tag = {};
        if (open >= 0)
            readTag(tag);
        return text;
    }

private:
    void readTag(Tag& tag) {
        if (bytes_.sliced(position_).startsWith("<!--")) {
            const qsizetype end = bytes_.indexOf("-->", position_);
            position_ = end < 0 ? bytes_.size() : end + 3;
            return;
        }
        ++position_; // '<'
        tag.name = readName();
        while (!atEnd() && bytes_[position_] != '>') {
            skipSpaces();
            const QByteArray attribute = readName();
            if (attribute.isEmpty()) {
                ++position_;
                continue;
            }
            skipSpaces();
            QByteArray value;
            if (!atEnd() && bytes_[position_] == '=') {
                ++position_;
                skipSpaces();
                value = readValue();
            }
            tag.attributes.insert(attribute, value);
        }
        ++position_; // '>'
    }

    QByteArray readName() {
        const qsizetype start = position_;
        while (!atEnd() && !QByteArrayView(" \t\r\n=>").contains(bytes_[position_]))
            ++position_;
        return bytes_.sliced(start, position_ - start).toByteArray().toLower();
    }

    QByteArray readValue() {
        if (atEnd())
            return {};
        const char quote = bytes_[position_];
        if (quote == '"' || quote == '\'') {
            const qsizetype end = bytes_.indexOf(quote, position_ + 1);
            const qsizetype stop = end < 0 ? bytes_.size() : end;
            const QByteArray value =
                bytes_.sliced(position_ + 1, stop - position_ - 1).toByteArray();
            position_ = std::min(stop + 1, bytes_.size());
            return value;
        }
        const qsizetype start = position_;
        while (!atEnd() && !QByteArrayView(" \t\r\n>").contains(bytes_[position_]))
            ++position_;
        return bytes_.sliced(start, position_ - start).toByteArray();
    }

    void skipSpaces() {
        while (!atEnd() && QByteArrayView(" \t\r\n").contains(bytes_[position_]))
            ++position_;
    }

    QByteArrayView bytes_;
    qsizetype position_ = 0;
};

struct OpenFolder {
    QString name;
    bool isRoot = false;
    bool isNamed = false; // false for the file's outermost list
};

QStringList folderPathOf(const QList<OpenFolder>& open) {
    QStringList path;
    for (const OpenFolder& folder : open) {
        if (folder.isNamed && !folder.isRoot)
            path.append(folder.name);
    }
    if (path.isEmpty()) {
        for (const OpenFolder& folder : open) {
            if (folder.isNamed)
                path = {folder.name};
        }
    }
    return path;
}

QByteArray escaped(const QString& text) {
    return text.toUtf8()
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

} // namespace

bool NetscapeBookmarks::isNetscapeFile(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const QByteArrayView start = bytes.trimmed();
    return start.size() >= doctype.size() &&
           start.first(doctype.size()).compare(doctype, Qt::CaseInsensitive) == 0;
}

std::optional<QList<Bookmark>> NetscapeBookmarks::read(QByteArrayView bytes) {
    if (!isNetscapeFile(bytes))
        return std::nullopt;
    QList<Bookmark> bookmarks;
    QList<OpenFolder> open;
    std::optional<OpenFolder> heading; // the folder whose list comes next
    enum class Collecting { nothing, heading, link } collecting = Collecting::nothing;
    QByteArray collected;
    Bookmark link;
    TagReader reader(bytes);
    while (!reader.atEnd()) {
        Tag tag;
        const QByteArrayView text = reader.nextTag(tag);
        if (collecting != Collecting::nothing)
            collected += text;
        if (tag.name == "h3") {
            heading = OpenFolder{{},
                                 tag.attributes.contains("personal_toolbar_folder") ||
                                     tag.attributes.contains("unfiled_bookmarks_folder"),
                                 true};
            collecting = Collecting::heading;
            collected.clear();
        } else if (tag.name == "/h3" && collecting == Collecting::heading) {
            heading->name = decodedText(collected).simplified();
            collecting = Collecting::nothing;
        } else if (tag.name == "a") {
            link =
                Bookmark{folderPathOf(open),
                         {},
                         decodedText(tag.attributes.value("href")),
                         decodedText(tag.attributes.value("tags")).split(u',', Qt::SkipEmptyParts)};
            for (QString& tagName : link.tags)
                tagName = tagName.trimmed();
            link.tags.removeAll(QString());
            collecting = Collecting::link;
            collected.clear();
        } else if (tag.name == "/a" && collecting == Collecting::link) {
            link.title = decodedText(collected).simplified();
            bookmarks.append(link);
            collecting = Collecting::nothing;
        } else if (tag.name == "dl") {
            open.append(heading.value_or(OpenFolder{}));
            heading.reset();
        } else if (tag.name == "/dl" && !open.isEmpty()) {
            open.removeLast();
        }
    }
    return bookmarks;
}

QByteArray NetscapeBookmarks::write(const QList<Folder>& folders) {
    QByteArray html = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
                      "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
                      "<TITLE>Bookmarks</TITLE>\n"
                      "<H1>Bookmarks</H1>\n"
                      "<DL><p>\n";
    for (const Folder& folder : folders) {
        html += "    <DT><H3>" + escaped(folder.name) + "</H3>\n    <DL><p>\n";
        for (const auto& [title, address] : folder.bookmarks)
            html += "        <DT><A HREF=\"" + escaped(address) + "\">" + escaped(title) + "</A>\n";
        html += "    </DL><p>\n";
    }
    html += "</DL><p>\n";
    return html;
}
