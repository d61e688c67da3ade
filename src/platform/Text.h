#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's small rules for text: which spaces are trimmed, which names stay inside
// their folder, and the form an address takes as a URI.

// The program trims only the space character U+0020: tabs, the no-break space and the
// full-width space are part of a name or an address.
namespace Spaces {

// The text without its leading and trailing spaces.
QStringView trim(QStringView text);
// The same for GBK bytes: a space byte never belongs to a double-byte code.
QByteArrayView trim(QByteArrayView bytes);

} // namespace Spaces

// A file or folder name that stays inside the folder it is looked up in.
namespace PlainName {

// True unless the name is empty or "." or holds "/", "\" or "..".
bool isPlain(QStringView name);

} // namespace PlainName

// An address in the form a URI may take: every character a URI may not hold raw (blanks,
// quotes, backslashes, control and non-ASCII characters, a "%" that starts no escape) is
// percent-encoded from its UTF-8 bytes, as an IRI is mapped to a URI; everything else, escapes
// included, is kept as it is.
namespace AddressUri {

QString of(const QString& address);

} // namespace AddressUri
