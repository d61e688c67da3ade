#pragma once

#include <QByteArrayView>
#include <QString>

// The title of an HTML page from the start of its body: the text of its first <title>
// element, decoded by the charset the Content-Type header declares, else the one a <meta>
// element declares, else as UTF-8; entities of the common kinds replaced and runs of white
// space made one space. Empty when the page has no title.
class PageTitle {
public:
    static QString of(QByteArrayView body, QByteArrayView contentType);
};
