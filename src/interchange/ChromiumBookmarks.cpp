#include "interchange/ChromiumBookmarks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The bookmarks below node; path is the folder path of node's children.
void collect(const QJsonObject& node, const QStringList& path, QList<Bookmark>& bookmarks,
             int depth) {
    constexpr int maxDepth = 200; // deeper trees are cut there rather than overflow the stack
    if (depth > maxDepth)
        return;
    for (const QJsonValue child : node.value(u"children").toArray()) {
        const QJsonObject object = child.toObject();
        const QString type = object.value(u"type").toString();
        const QString name = object.value(u"name").toString();
        if (type == u"url")
            bookmarks.append({path, name, object.value(u"url").toString(), {}});
        else if (type == u"folder")
            collect(object, path + QStringList{name}, bookmarks, depth + 1);
    }
}

} // namespace

bool ChromiumBookmarks::looksLikeJson(QByteArrayView bytes) {
    const QByteArrayView start = bytes.trimmed();
    return start.startsWith('{');
}

std::optional<QList<Bookmark>> ChromiumBookmarks::read(QByteArrayView bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    const QJsonValue roots = document.object().value(u"roots");
    if (error.error != QJsonParseError::NoError || !roots.isObject())
        return std::nullopt;
    QList<Bookmark> bookmarks;
    for (const char16_t* rootName : {u"bookmark_bar", u"other", u"synced"}) {
        const QJsonObject root = roots.toObject().value(rootName).toObject();
        // A root's own bookmarks sit in a folder of its name; its folders are top folders.
        QList<Bookmark> ofRoot;
        collect(root, {}, ofRoot, 0);
        for (Bookmark& bookmark : ofRoot) {
            if (bookmark.folders.isEmpty())
                bookmark.folders = {root.value(u"name").toString()};
        }
        bookmarks += ofRoot;
    }
    return bookmarks;
}
