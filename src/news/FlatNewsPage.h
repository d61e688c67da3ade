#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QUrl>

// A news page reduced to what the news strip shows: text, links and a few inline styles, as
// small, well-formed HTML. Made in one pass over the page, so its cost is linear in the page,
// and bounded in size and nesting whatever the page holds.
namespace FlatNewsPage {

constexpr qsizetype textLimit = 4096; // characters of text kept
constexpr int depthLimit = 8;         // elements open at once
constexpr int elementLimit = 256;     // elements written in all
constexpr int wordLimit = 64;         // characters in a row without a break opportunity

// The page's bytes: GBK when its meta tag names GBK, GB2312 or GB18030, else UTF-8.
QString fromBody(const QByteArray& body, const QUrl& address);
// Links become absolute addresses, resolved against address.
QString fromText(QStringView page, const QUrl& address);

} // namespace FlatNewsPage
