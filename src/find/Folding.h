#pragma once

#include <QString>
#include <QStringView>

// The form in which find compares text: lower case, full-width letters, digits and signs as
// their ASCII forms (the ideographic space as a space), traditional Han characters and the
// compatibility ideographs as their simplified unified forms. Typed words and the entries'
// names and addresses are folded alike.
namespace Folding {

char16_t fold(char16_t c);
QString fold(QStringView text);

} // namespace Folding
