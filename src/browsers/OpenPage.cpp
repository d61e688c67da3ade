/*
 * Classifies an address by the scheme before its first colon.
 */
#include "browsers/OpenPage.h"

#include <QStringView>

QString documentKindOf(const QString& address) {
    static constexpr QStringView webSchemes[] = {u"http", u"https", u"ftp", u"file"};
    const qsizetype colon = address.indexOf(u':');
    // colon > 0 requires a non-empty scheme, so an address starting with ':' or lacking one is
    // OtherDocument.
    if (colon > 0) {
        const QStringView scheme = QStringView(address).first(colon);
        for (const QStringView web : webSchemes) {
            if (scheme.compare(web, Qt::CaseInsensitive) == 0)
                return QStringLiteral("HTMLDocument");
        }
    }
    return QStringLiteral("OtherDocument");
}
