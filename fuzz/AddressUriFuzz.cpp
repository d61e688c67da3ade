// Making URIs of addresses from outside (library files, imported bookmarks, news links).
#include "FuzzCheck.h"
#include "platform/Text.h"

#include <QByteArray>
#include <QUrl>
#include <cctype>
#include <cstdint>

// The bytes are read as UTF-8, so any input yields some address text, even when it is not valid
// UTF-8.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString address = QString::fromUtf8(QByteArrayView(data, qsizetype(size)));
    const QString uri = AddressUri::of(address);
    // The characters a URI may hold without escaping (the unreserved and reserved ones), plus '%'
    // for escapes.
    static const QString rawInUri =
        QStringLiteral("-._~:/?#[]@!$&'()*+,;=%ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                       "0123456789");
    for (qsizetype i = 0; i < uri.size(); ++i) {
        FUZZ_CHECK(rawInUri.contains(uri[i]));
        // Each '%' must open a whole escape, with two hex digits inside the string: a URI ending
        // in "%4" fails here.
        if (uri[i] == QLatin1Char('%'))
            FUZZ_CHECK(i + 2 < uri.size() && isxdigit(uri[i + 1].unicode()) &&
                       isxdigit(uri[i + 2].unicode()));
    }
    // Making a URI of a URI changes nothing, so escapes already present are never escaped twice.
    FUZZ_CHECK(AddressUri::of(uri) == uri);
    // An input '%' may be kept as the start of an escape, so decoding is checked to give the
    // address back only when the input has none.
    if (!address.contains(QLatin1Char('%')))
        FUZZ_CHECK(QUrl::fromPercentEncoding(uri.toLatin1()) == address);
    return 0;
}
