#pragma once

#include <QByteArrayView>
#include <QStringView>

// The program trims only the space character U+0020: tabs, the no-break space and the
// full-width space are part of a name or an address.
class Spaces {
public:
    // The text without its leading and trailing spaces.
    static QStringView trim(QStringView text);
    // The same for GBK bytes: a space byte never belongs to a double-byte code.
    static QByteArrayView trim(QByteArrayView bytes);
};
