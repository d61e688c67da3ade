#include "AddressScheme.h"

#include "platform/Text.h"

namespace AddressScheme {

bool hasScheme(const QString& typed) {
    const QStringView address = Spaces::trim(typed);
    const qsizetype separator = address.indexOf(QLatin1String("://"));
    // A "://" at index 0, or none at all (-1), means no scheme.
    if (separator <= 0)
        return false;
    for (qsizetype i = 0; i < separator; ++i) {
        const QChar c = address.at(i);
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                             (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.';
        if (!allowed)
            return false;
    }
    return true;
}

QString completed(const QString& address) {
    return hasScheme(address) ? address : QStringLiteral("http://") + address;
}

} // namespace AddressScheme
