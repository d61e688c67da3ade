#include "interchange/NetscapeBookmarks.h"

#include "interchange/HtmlText.h"

#include <QList>
#include <libxml/HTMLparser.h>
#include <optional>

namespace {

constexpr QByteArrayView doctype = "NETSCAPE-Bookmark-file-1";
// Titles are cut to this many bytes as they are read: a site name keeps 15 characters.
constexpr qsizetype maxTitleBytes = 1024;

// One list of the file: the folder whose heading came before it, and what decides the
// category of the bookmarks in it, carried down from the enclosing lists.
struct OpenList {
    QString topFolder;       // the first named folder that is not a browser's root
    QString innermostRoot;   // the innermost named root, for bookmarks in no other folder
    qint64 deeperFolder = 0; // the innermost folder below the top folder, numbered
};

QByteArrayView text(const xmlChar* characters) {
    return characters ? QByteArrayView(reinterpret_cast<const char*>(characters))
                      : QByteArrayView();
}

// The value of attribute name (lower case, as the parser gives it), or nullopt.
std::optional<QByteArrayView> attribute(const xmlChar** attributes, QByteArrayView name) {
    for (; attributes && attributes[0]; attributes += 2) {
        if (text(attributes[0]) == name)
            return text(attributes[1]);
    }
    return std::nullopt;
}

QByteArray escaped(const QString& text) {
    return text.toUtf8()
        .replace('&', "&amp;")
        .replace('<', "&lt;")
        .replace('>', "&gt;")
        .replace('"', "&quot;");
}

} // namespace

// The parser's callbacks: lists, headings and links as they open and close.
class NetscapeBookmarks::Reader {
public:
    explicit Reader(BookmarkSink sink) : sink_(std::move(sink)) {
        htmlSAXHandler handler{};
        handler.internalSubset = [](void* self, const xmlChar* name, const xmlChar*,
                                    const xmlChar*) {
            static_cast<Reader*>(self)->documentType(text(name));
        };
        handler.startElement = [](void* self, const xmlChar* name, const xmlChar** attributes) {
            static_cast<Reader*>(self)->start(text(name), attributes);
        };
        handler.endElement = [](void* self, const xmlChar* name) {
            static_cast<Reader*>(self)->end(text(name));
        };
        handler.characters = [](void* self, const xmlChar* characters, int length) {
            static_cast<Reader*>(self)->characters(
                QByteArrayView(reinterpret_cast<const char*>(characters), length));
        };
        handler.ignorableWhitespace = handler.characters;
        parser_ =
            htmlCreatePushParserCtxt(&handler, this, nullptr, 0, nullptr, XML_CHAR_ENCODING_UTF8);
        htmlCtxtUseOptions(parser_, HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET |
                                        HTML_PARSE_IGNORE_ENC);
    }
    ~Reader() { htmlFreeParserCtxt(parser_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The parser reads the same however the text is cut into chunks when each piece it is
    // given ends after a tag, and is valid UTF-8 (bytes that are not become U+FFFD here):
    // what follows the last ">" of a chunk waits for the next one.
    void feed(QByteArrayView chunk) {
        for (qsizetype at = 0; at < chunk.size(); at += 1 << 20) {
            QByteArray bytes = std::exchange(pending_, {});
            bytes += chunk.sliced(at, std::min<qsizetype>(chunk.size() - at, 1 << 20));
            const qsizetype complete = bytes.lastIndexOf('>') + 1;
            pending_ = bytes.sliced(complete);
            bytes.truncate(complete);
            parse(bytes);
        }
    }

    bool finish() {
        parse(std::exchange(pending_, {}));
        htmlParseChunk(parser_, nullptr, 0, 1);
        endLink();
        return isBookmarkFile_;
    }

private:
    enum class Collecting { nothing, heading, link };

    void parse(const QByteArray& bytes) {
        const QByteArray text = QString::fromUtf8(bytes).toUtf8();
        htmlParseChunk(parser_, text.constData(), int(text.size()), 0);
    }

    void documentType(QByteArrayView name) {
        if (name.compare(doctype, Qt::CaseInsensitive) == 0)
            isBookmarkFile_ = true;
    }

    void start(QByteArrayView name, const xmlChar** attributes) {
        if (name != "b" && name != "i" && name != "em" && name != "strong" && name != "span")
            endLink();
        if (name == "dl") {
            openList();
        } else if (name == "h3") {
            heading_ = Heading{{},
                               attribute(attributes, "personal_toolbar_folder").has_value() ||
                                   attribute(attributes, "unfiled_bookmarks_folder").has_value()};
            collect(Collecting::heading);
        } else if (name == "a") {
            const std::optional<QByteArrayView> address = attribute(attributes, "href");
            // A link outside every list counts in a file that names its format.
            if (!address || (lists_.isEmpty() && !isBookmarkFile_))
                return;
            link_ = lists_.isEmpty() ? Bookmark{} : linkIn(lists_.last());
            link_.address = QString::fromUtf8(*address);
            for (const QString& tag :
                 QString::fromUtf8(attribute(attributes, "tags").value_or(QByteArrayView()))
                     .split(u',', Qt::SkipEmptyParts)) {
                if (!tag.trimmed().isEmpty())
                    link_.tags.append(tag.trimmed());
            }
            collect(Collecting::link);
        }
    }

    void end(QByteArrayView name) {
        if (name == "a") {
            endLink();
        } else if (name == "h3" && collecting_ == Collecting::heading) {
            // A list opened inside the heading has taken it already.
            if (heading_)
                heading_->name = HtmlText::collapsedWhiteSpace(QString::fromUtf8(collected_));
            collecting_ = Collecting::nothing;
        } else if (name == "dl") {
            endLink();
            if (!lists_.isEmpty())
                lists_.removeLast();
        }
    }

    void characters(QByteArrayView characters) {
        if (collecting_ != Collecting::nothing && collected_.size() < maxTitleBytes)
            collected_ += characters.first(std::min(characters.size(), maxTitleBytes));
    }

    void collect(Collecting what) {
        collecting_ = what;
        collected_.clear();
    }

    void endLink() {
        if (collecting_ != Collecting::link)
            return;
        collecting_ = Collecting::nothing;
        link_.title = HtmlText::collapsedWhiteSpace(QString::fromUtf8(collected_));
        isBookmarkFile_ = true;
        sink_(std::move(link_));
        link_ = {};
    }

    // A new list: the folder of the heading before it, if any, inside the list enclosing it.
    void openList() {
        OpenList list = lists_.isEmpty() ? OpenList{} : lists_.last();
        if (heading_) {
            isBookmarkFile_ = isBookmarkFile_ || !lists_.isEmpty();
            if (heading_->isRoot)
                list.innermostRoot = heading_->name;
            else if (list.topFolder.isNull())
                list.topFolder = heading_->name.isNull() ? QStringLiteral("") : heading_->name;
            else
                list.deeperFolder = ++deeperFolders_;
        }
        heading_.reset();
        lists_.append(list);
    }

    static Bookmark linkIn(const OpenList& list) {
        if (list.topFolder.isNull())
            return {list.innermostRoot, 0, {}, {}, {}};
        return {list.topFolder, list.deeperFolder, {}, {}, {}};
    }

    struct Heading {
        QString name;
        bool isRoot = false;
    };

    BookmarkSink sink_;
    QByteArray pending_; // what followed the last tag of the chunks fed
    htmlParserCtxtPtr parser_ = nullptr;
    QList<OpenList> lists_;
    std::optional<Heading> heading_; // the folder whose list comes next
    Collecting collecting_ = Collecting::nothing;
    QByteArray collected_;
    Bookmark link_;
    qint64 deeperFolders_ = 0;
    bool isBookmarkFile_ = false;
};

NetscapeBookmarks::NetscapeBookmarks(BookmarkSink sink)
    : reader_(std::make_unique<Reader>(std::move(sink))) {}

NetscapeBookmarks::~NetscapeBookmarks() = default;

void NetscapeBookmarks::feed(QByteArrayView chunk) {
    reader_->feed(chunk);
}

bool NetscapeBookmarks::finish() {
    return reader_->finish();
}

std::optional<QList<Bookmark>> NetscapeBookmarks::read(QByteArrayView bytes) {
    QList<Bookmark> bookmarks;
    NetscapeBookmarks reader([&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); });
    reader.feed(bytes);
    if (!reader.finish())
        return std::nullopt;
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
