/*
 * The scheme is the text before the first colon: "example.com" (no colon) and ":x" are
 * "OtherDocument", and so is "localhost:8080", whose scheme reads "localhost".
 */
#include "quicksave/OpenPage.h"

#include <QStringList>

QString documentKindOf(const QString& address) {
    static const QStringList webSchemes = {QStringLiteral("http"), QStringLiteral("https"),
                                           QStringLiteral("ftp"), QStringLiteral("file")};
    const qsizetype colon = address.indexOf(u':');
    if (colon > 0 && webSchemes.contains(address.left(colon), Qt::CaseInsensitive))
        return QStringLiteral("HTMLDocument");
    return QStringLiteral("OtherDocument");
}
