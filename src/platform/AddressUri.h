#pragma once

#include <QString>

// An address in the form a URI may take: every character a URI may not hold raw (blanks,
// quotes, backslashes, control and non-ASCII characters, a "%" that starts no escape) is
// percent-encoded from its UTF-8 bytes, as an IRI is mapped to a URI; everything else, escapes
// included, is kept as it is.
class AddressUri {
public:
    static QString of(const QString& address);
};
