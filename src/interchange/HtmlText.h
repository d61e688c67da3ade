#pragma once

#include <QString>
#include <QStringView>

namespace HtmlText {

// Text of an HTML element as a title shows it: each run of HTML's white space (space, tab,
// line feed, form feed, carriage return) and of no-break spaces, which GBK cannot hold, made
// one space, and none at either end. Every other character stays, the ideographic space
// U+3000 among them.
QString collapsedWhiteSpace(QStringView text);

} // namespace HtmlText
