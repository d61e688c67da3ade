/*
 * Trims only U+0020 from each end by moving two indices inward; the result views the caller's
 * storage, so it must not outlive it.
 */
#include "Spaces.h"

QStringView Spaces::trim(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    // For text of only spaces, end meets begin and the view is empty.
    while (end > begin && text[end - 1] == u' ')
        --end;
    return text.mid(begin, end - begin);
}

QByteArrayView Spaces::trim(QByteArrayView bytes) {
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    while (begin < end && bytes[begin] == ' ')
        ++begin;
    while (end > begin && bytes[end - 1] == ' ')
        --end;
    return bytes.sliced(begin, end - begin);
}
