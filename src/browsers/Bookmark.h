#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// One bookmark as a browser or bookmark tool keeps it: the top folder it sits in (the
// browsers' own roots left out unless it sits in one directly; empty for none), the deeper
// folder it sits in when there is one, its title, its address as written and its tags.
struct Bookmark {
    QString folder;
    // The deeper folder, numbered from 1 in the order the file holds its folders; 0 when the
    // bookmark sits in its top folder directly. Only the top folder decides the category.
    qint64 deeperFolder = 0;
    QString title;
    QString address;
    QStringList tags;

    bool operator==(const Bookmark&) const = default;
};

// Takes the bookmarks of a file one by one, in file order.
using BookmarkSink = std::function<void(Bookmark&&)>;
