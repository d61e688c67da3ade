/*
 * Clamps a window's corner into the free area on each axis. For example, free x 0 with width 1000
 * and a window at x 900 with width 300 gives a last start of 700, so x becomes 700.
 */
#include "ScreenFit.h"

#include <algorithm>

namespace {

int fitted(int start, int length, int freeStart, int freeLength) {
    const int last = freeStart + std::max(0, freeLength - length);
    return std::clamp(start, freeStart, last);
}

} // namespace

QPoint ScreenFit::within(const QRect& free, const QRect& window) {
    return {fitted(window.x(), window.width(), free.x(), free.width()),
            fitted(window.y(), window.height(), free.y(), free.height())};
}
