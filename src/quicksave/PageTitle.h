#pragma once

#include <QByteArrayView>
#include <QString>

namespace PageTitle {

// The title of an HTML page from the start of its body: the text of its first <title>
// element, decoded by the charset the Content-Type header declares, else the one a <meta>
// element declares, else as UTF-8; entities replaced and white space collapsed as HTML does
// (HtmlText). Empty when the page has no title or what came of it ends before any "</title".
// Read by libxml2's HTML parser, in time linear in the length of the body.
QString of(QByteArrayView body, QByteArrayView contentType);

} // namespace PageTitle
