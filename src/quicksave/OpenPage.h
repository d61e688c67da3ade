#pragma once

#include <QString>

// One page open in a browser tab: its document kind, title and address.
struct OpenPage {
    QString kind;
    QString title;
    QString address;
};

// "HTMLDocument" for http, https, ftp and file addresses (scheme in any letter case),
// "OtherDocument" for everything else.
QString documentKindOf(const QString& address);
