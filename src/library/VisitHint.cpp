#include "VisitHint.h"

#include "EntryLine.h"
#include "platform/Spaces.h"

QString VisitHint::of(const QStringList& list1, const QString& rowText, bool bySiteName) {
    const QStringView wanted = Spaces::trim(rowText);
    QString hint;
    for (const QString& line : list1) {
        if (line.size() <= 22)
            continue;
        const QString name = EntryLine::siteName(line);
        const bool matches = bySiteName ? name == wanted : EntryLine::address(line) == wanted;
        if (matches)
            hint = name + QStringLiteral("\n\r  浏览：") +
                   QString::number(EntryLine::visits(line)) + QStringLiteral("次");
    }
    return hint;
}

QString VisitHint::forDisplay(const QString& hint) {
    QString shown = hint;
    return shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
}
