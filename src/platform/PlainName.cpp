/*
 * Any ".." substring is refused, so a name like "a..b" is not plain either.
 */
#include "PlainName.h"

bool PlainName::isPlain(QStringView name) {
    return !name.isEmpty() && name != u"." && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(u"..");
}
