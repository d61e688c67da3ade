/*
 * Reads Chromium's JSON bookmark file into a sink. read() parses the whole text, then walks the
 * "bookmark_bar", "other" and "synced" roots in that order with one TreeWalk each. The walks share
 * a single deeperFolders counter, so every folder below a top folder gets a number unique in the
 * file. The list overload collects what the sink receives.
 */
#include "interchange/ChromiumBookmarks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Walks the tree below a root without recursion, so any depth is read.
class TreeWalk {
public:
    TreeWalk(const BookmarkSink& sink, qint64& deeperFolders)
        : sink_(sink), deeperFolders_(deeperFolders) {}

    void walk(const QJsonObject& root) {
        const QString rootName = root.value(u"name").toString();
        // The root level has a null folder, so its bookmarks take the root's name; a missing root
        // gives an empty array and nothing is sent.
        pending_.append({root.value(u"children").toArray(), 0, {}, 0});
        while (!pending_.isEmpty()) {
            Level& level = pending_.last();
            if (level.next >= level.children.size()) {
                pending_.removeLast();
                continue;
            }
            // Advancing next before any push keeps tree order: a folder's children are walked
            // before its later siblings. A child that is not an object reads as an empty object
            // with no type and is skipped.
            const QJsonObject node = level.children.at(level.next++).toObject();
            const QString type = node.value(u"type").toString();
            const QString name = node.value(u"name").toString();
            if (type == u"url") {
                sink_({level.folder.isNull() ? rootName : level.folder,
                       level.deeperFolder,
                       name,
                       node.value(u"url").toString(),
                       {}});
            } else if (type == u"folder") {
                const bool isTop = level.folder.isNull();
                // A top folder keeps its name, made non-null when missing so its level is not
                // taken for the root; a deeper folder keeps its top folder's name and takes a
                // fresh number. Example: bar > Work > Old > x gives x the folder "Work" and number
                // 1.
                Level inner{node.value(u"children").toArray(), 0,
                            isTop ? (name.isNull() ? QStringLiteral("") : name) : level.folder,
                            isTop ? 0 : ++deeperFolders_};
                pending_.append(std::move(inner));
            }
        }
    }

private:
    struct Level {
        QJsonArray children;
        qsizetype next = 0;
        QString folder; // the top folder; null at the root
        qint64 deeperFolder = 0;
    };

    const BookmarkSink& sink_;
    qint64& deeperFolders_;
    QList<Level> pending_;
};

} // namespace

bool ChromiumBookmarks::looksLikeJson(QByteArrayView bytes) {
    const QByteArrayView start = bytes.trimmed();
    return start.startsWith('{');
}

bool ChromiumBookmarks::read(const QByteArray& bytes, const BookmarkSink& sink) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue roots = document.object().value(u"roots");
    if (error.error != QJsonParseError::NoError || !roots.isObject())
        return false;
    qint64 deeperFolders = 0;
    // A root's own bookmarks sit in a folder of its name; its folders are top folders.
    for (const char16_t* rootName : {u"bookmark_bar", u"other", u"synced"})
        TreeWalk(sink, deeperFolders).walk(roots.toObject().value(rootName).toObject());
    return true;
}

std::optional<QList<Bookmark>> ChromiumBookmarks::read(QByteArrayView bytes) {
    QList<Bookmark> bookmarks;
    if (!read(bytes.toByteArray(),
              [&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); }))
        return std::nullopt;
    return bookmarks;
}
