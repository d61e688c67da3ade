#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

// Where a window goes so that it lies within the free area of its screen: where it stands
// when it fits there, else moved just far enough on each axis; a window wider or higher than
// the area starts at its left or top edge.
namespace ScreenFit {

inline QPoint within(const QRect& free, const QRect& window) {
    const auto fitted = [](int start, int length, int freeStart, int freeLength) {
        return std::clamp(start, freeStart, freeStart + std::max(0, freeLength - length));
    };
    return {fitted(window.x(), window.width(), free.x(), free.width()),
            fitted(window.y(), window.height(), free.y(), free.height())};
}

} // namespace ScreenFit
