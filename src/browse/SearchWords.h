#pragma once

#include <QString>
#include <QStringView>

// Search words as the value of a query parameter: every character but the unreserved ASCII
// ones percent-encoded in the character set the engine reads, so that "&", "#", "+", "%" and
// spaces stay part of the words instead of changing the address around them.
class SearchWords {
public:
    enum class Charset { Gbk, Utf8 };

    // A character GBK has no code for goes as a numeric character reference ("&#128512;"),
    // as browsers send it in a GBK form.
    static QString encoded(QStringView words, Charset charset);
};
