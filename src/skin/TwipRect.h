#pragma once

#include <QRect>
#include <QtGlobal>

// A control's place in twips (15 twips = 1 logical pixel).
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;

    static int toPixels(int twips) { return qRound(twips / 15.0); }
    QRect toPixels() const {
        return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }
};
