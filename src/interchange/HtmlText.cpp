/*
 * Collapses white space in one pass, holding each run back as a pending space until another
 * character follows.
 */
#include "interchange/HtmlText.h"

namespace {

bool isCollapsed(QChar character) {
    return QStringView(u" \t\n\f\r\u00a0").contains(character);
}

} // namespace

QString HtmlText::collapsedWhiteSpace(QStringView text) {
    QString collapsed;
    collapsed.reserve(text.size());
    bool pendingSpace = false;
    for (const QChar character : text) {
        if (isCollapsed(character)) {
            // A space is pending only after some character was written, and it is written only
            // before the next one, so leading and trailing runs vanish: "  a \n b  " gives "a b".
            pendingSpace = !collapsed.isEmpty();
            continue;
        }
        if (pendingSpace)
            collapsed += u' ';
        pendingSpace = false;
        collapsed += character;
    }
    return collapsed;
}
