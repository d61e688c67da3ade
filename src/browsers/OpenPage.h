#pragma once

#include <QString>

// One page open in a browser tab: the document's kind, its title and its address.
struct OpenPage {
    QString kind;
    QString title;
    QString address;

    bool operator==(const OpenPage&) const = default;
};

// "HTMLDocument" for http, https, ftp and file addresses (scheme in any letter case),
// "OtherDocument" for every other address (about:, chrome:, view-source: ...).
QString documentKindOf(const QString& address);
