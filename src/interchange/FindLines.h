#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// The lines "linkvane --find" prints, in UTF-8: library file, category, site name, address and
// visits, separated by tabs, each line ending in LF. A tab, CR or LF of a name or address
// would split the line, so it prints as a space. The site name, address and visits are
// written straight from the entry line's GBK bytes.
namespace FindLines {

// A file or category name as a field, in UTF-8 as a text stream writes it.
QByteArray field(const QString& name);
// Appends the line of an entry to out. categoryFields are the fields of its file's categories,
// the first category's first; a letter past them, or no category's letter, prints empty.
void append(QByteArrayView fileField, const QList<QByteArray>& categoryFields,
            QByteArrayView entryLine, QByteArray& out);

} // namespace FindLines
