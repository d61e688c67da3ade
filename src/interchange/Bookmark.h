#pragma once

#include <QString>
#include <QStringList>

// One bookmark as a browser or bookmark tool keeps it: the folders it sits in (outermost
// first, the browsers' own roots left out unless it sits in one directly), its title, its
// address as written and its tags.
struct Bookmark {
    QStringList folders;
    QString title;
    QString address;
    QStringList tags;

    bool operator==(const Bookmark&) const = default;
};
