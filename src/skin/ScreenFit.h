#pragma once

#include <QPoint>
#include <QRect>

// Where a window goes so that it lies within the free area of its screen: where it stands
// when it fits there, else moved just far enough on each axis; a window wider or higher than
// the area starts at its left or top edge.
class ScreenFit {
public:
    static QPoint within(const QRect& free, const QRect& window);
};
