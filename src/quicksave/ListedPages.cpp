#include "ListedPages.h"

QList<OpenPage> listedPages(const QList<OpenPage>& pages) {
    QList<OpenPage> listed;
    for (const OpenPage& page : pages) {
        if (page.kind == QLatin1String("HTMLDocument") &&
            !page.address.startsWith(QLatin1String("file:///"), Qt::CaseSensitive))
            listed.append(page);
    }
    return listed;
}
