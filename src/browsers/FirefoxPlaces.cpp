/*
 * Reads Firefox bookmarks from a database snapshot that the desktop module provides. BookmarkTree
 * loads every bookmark row into child lists keyed by parent id, in position order, plus a map from
 * guid to id. walk then visits the four fixed roots in turn. It uses an explicit stack and one set
 * of walked folders shared across all roots, so each folder is emitted at most once. The list form
 * of read collects what the sink receives.
 */
#include "browsers/FirefoxPlaces.h"

#include "platform/DesktopModule.h"
#include "platform/SqliteReader.h"

#include <QHash>
#include <QSet>

namespace {

constexpr QByteArrayView sqliteHeader("SQLite format 3\0", 16);

constexpr int bookmarkType = 1;
constexpr int folderType = 2;
// Titles are cut to this many characters in the query: a site name keeps 15.
constexpr int maxTitleLength = 1024;

struct Node {
    qint64 id = 0;
    int type = 0;
    QString title;
    QString address;
};

// The roots whose own bookmarks make a category of their own, by their fixed ids, and the
// name of that category.
const std::pair<const char*, const char*> roots[] = {
    {"menu________", "书签菜单"},
    {"toolbar_____", "书签工具栏"},
    {"unfiled_____", "其他书签"},
    {"mobile______", "移动设备书签"},
};

class BookmarkTree {
public:
    // False when the tables cannot be read.
    bool load(const SqliteReader& database) {
        if (!database.isTable(QStringLiteral("moz_bookmarks")) ||
            !database.isTable(QStringLiteral("moz_places")))
            return false;
        // Ordering by parent and position builds each parent's list in display order as rows are
        // appended, with b.id breaking ties. The LEFT JOIN keeps folders, which have no place row,
        // with a null address.
        const QByteArray sql = "SELECT b.id, b.parent, b.type, substr(b.title, 1, " +
                               QByteArray::number(maxTitleLength) +
                               "), p.url, b.guid "
                               "FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk "
                               "ORDER BY b.parent, b.position, b.id";
        return database.query(sql.constData(), {}, [this](const QVariantList& row) {
            const Node node{row[0].toLongLong(), row[2].toInt(), row[3].toString(),
                            row[4].toString()};
            children_[row[1].toLongLong()].append(node);
            // The first row for a guid wins, so a repeated guid cannot move a root.
            if (!idOfGuid_.contains(row[5].toString()))
                idOfGuid_.insert(row[5].toString(), node.id);
        });
    }

    void walk(const BookmarkSink& sink) const {
        QSet<qint64> walked;
        // One counter serves the whole walk, so every nested folder across all roots gets its own
        // nonzero number; 0 marks bookmarks directly in a top folder or in a root.
        qint64 deeperFolders = 0;
        for (const auto& [guid, category] : roots) {
            const auto root = idOfGuid_.constFind(QLatin1String(guid));
            if (root != idOfGuid_.cend())
                walkRoot(*root, QString::fromUtf8(category), sink, walked, deeperFolders);
        }
    }

private:
    struct Level {
        const QList<Node>* children;
        qsizetype next = 0;
        QString folder; // the top folder; null in the root itself
        qint64 deeperFolder = 0;
    };

    // The tree below root without recursion; a folder already walked is skipped.
    void walkRoot(qint64 root, const QString& category, const BookmarkSink& sink,
                  QSet<qint64>& walked, qint64& deeperFolders) const {
        static const QList<Node> none;
        const auto childrenOf = [&](qint64 folder) {
            const auto found = children_.constFind(folder);
            return found == children_.cend() ? &none : &*found;
        };
        // A root already reached as a folder under an earlier root is skipped.
        if (walked.contains(root))
            return;
        walked.insert(root);
        QList<Level> pending{{childrenOf(root), 0, {}, 0}};
        while (!pending.isEmpty()) {
            Level& level = pending.last();
            if (level.next >= level.children->size()) {
                pending.removeLast();
                continue;
            }
            const Node& child = level.children->at(level.next++);
            // Rows of other types, and bookmarks without an address, are passed over.
            if (child.type == bookmarkType && !child.address.isEmpty()) {
                sink({level.folder.isNull() ? category : level.folder,
                      level.deeperFolder,
                      child.title,
                      child.address,
                      {}});
            } else if (child.type == folderType && !walked.contains(child.id)) {
                walked.insert(child.id);
                // A folder directly under the root names everything below it. An untitled one gets
                // an empty but non-null title, so its children are not taken for root-level
                // bookmarks.
                const bool isTop = level.folder.isNull();
                pending.append({childrenOf(child.id), 0,
                                isTop ? (child.title.isNull() ? QStringLiteral("") : child.title)
                                      : level.folder,
                                isTop ? 0 : ++deeperFolders});
            }
        }
    }

    QHash<qint64, QList<Node>> children_;
    QHash<QString, qint64> idOfGuid_;
};

} // namespace

bool FirefoxPlaces::isSqliteFile(QByteArrayView bytes) {
    return bytes.startsWith(sqliteHeader);
}

FileRead<> FirefoxPlaces::read(const QString& path, const BookmarkSink& sink,
                               const DesktopModule& desktop) {
    // Without the module's features no snapshot can be taken.
    if (!desktop.features())
        return FileFailure{QStringLiteral("cannot be read without the desktop module")};
    const std::unique_ptr<SqliteReader> places = desktop.sqliteSnapshot(path);
    BookmarkTree tree;
    if (!places || !tree.load(*places))
        return FileFailure{QStringLiteral("is not a Firefox bookmark database")};
    tree.walk(sink);
    return std::monostate();
}

FileRead<QList<Bookmark>> FirefoxPlaces::read(const QString& path, const DesktopModule& desktop) {
    QList<Bookmark> bookmarks;
    const FileRead<> read = FirefoxPlaces::read(
        path, [&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); }, desktop);
    if (!read)
        return FileFailure{read.reason()};
    return bookmarks;
}
