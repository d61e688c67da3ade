/*
 * Reads Firefox bookmarks from a snapshot of places.sqlite. BookmarkTree::load reads every row of
 * moz_bookmarks once, grouping nodes by parent id and mapping guids to ids. bookmarks() then
 * starts from each of the four fixed root guids that is present and collects depth first, giving
 * bookmarks straight under a root that root's category name.
 */
#include "interchange/FirefoxPlaces.h"

#include "platform/SqliteSnapshot.h"

#include <QHash>

namespace {

// The 16-byte header every SQLite 3 database file starts with, its closing NUL included.
constexpr QByteArrayView sqliteHeader("SQLite format 3\0", 16);

constexpr int bookmarkType = 1;
constexpr int folderType = 2;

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
    bool load(const SqliteDatabase& database) {
        // Ordering by parent, then position, puts each parent's list of children in tree order.
        // The left join leaves folders, which have no place, with a null url that reads as an
        // empty address.
        return database.query("SELECT b.id, b.parent, b.type, b.title, p.url, b.guid "
                              "FROM moz_bookmarks b LEFT JOIN moz_places p ON p.id = b.fk "
                              "ORDER BY b.parent, b.position, b.id",
                              {}, [this](const QVariantList& row) {
                                  const Node node{row[0].toLongLong(), row[2].toInt(),
                                                  row[3].toString(), row[4].toString()};
                                  children_[row[1].toLongLong()].append(node);
                                  idOfGuid_.insert(row[5].toString(), node.id);
                              });
    }

    QList<Bookmark> bookmarks() const {
        QList<Bookmark> bookmarks;
        for (const auto& [guid, category] : roots) {
            const auto root = idOfGuid_.constFind(QLatin1String(guid));
            if (root == idOfGuid_.cend())
                continue;
            QList<Bookmark> ofRoot;
            // The path starts empty, so the root's own title is never one of the folders.
            collect(*root, {}, ofRoot, 0);
            for (Bookmark& bookmark : ofRoot) {
                if (bookmark.folders.isEmpty())
                    bookmark.folders = {QString::fromUtf8(category)};
            }
            bookmarks += ofRoot;
        }
        return bookmarks;
    }

private:
    void collect(qint64 folder, const QStringList& path, QList<Bookmark>& bookmarks,
                 int depth) const {
        constexpr int maxDepth = 200; // a database with a loop in its tree stops here
        if (depth > maxDepth)
            return;
        for (const Node& child : children_.value(folder)) {
            // Nodes of any other type, and bookmarks without an address, are skipped.
            if (child.type == bookmarkType && !child.address.isEmpty())
                bookmarks.append({path, child.title, child.address, {}});
            else if (child.type == folderType)
                collect(child.id, path + QStringList{child.title}, bookmarks, depth + 1);
        }
    }

    QHash<qint64, QList<Node>> children_;
    QHash<QString, qint64> idOfGuid_;
};

} // namespace

bool FirefoxPlaces::isSqliteFile(QByteArrayView bytes) {
    return bytes.startsWith(sqliteHeader);
}

std::optional<QList<Bookmark>> FirefoxPlaces::read(const QString& path) {
    const std::optional<SqliteSnapshot> places = SqliteSnapshot::of(path);
    BookmarkTree tree;
    if (!places || !tree.load(places->database()))
        return std::nullopt;
    return tree.bookmarks();
}
