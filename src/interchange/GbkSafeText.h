#pragma once

#include <QString>
#include <QStringView>

// Outside text made fit for a library file, which is GBK text of one line per entry.
namespace GbkSafeText {

// The site name of an entry titled title: control characters and no-break spaces as
// spaces, other characters GBK cannot hold as "?", spaces (U+0020 only) trimmed, cut to
// 15 characters; an empty title gets the name the entry editor gives an entry without one.
QString siteName(QStringView title);
// A category name: control characters and no-break spaces as spaces, other characters
// GBK cannot hold as "?", spaces trimmed; fallback when nothing is left.
QString categoryName(QStringView name, const QString& fallback);
// The address with surrounding spaces trimmed, a host name outside ASCII in its ASCII
// (punycode) form, and every character GBK cannot hold, every control character and
// every space percent-encoded as UTF-8, so that it still opens the same page.
QString address(QStringView address);

} // namespace GbkSafeText
