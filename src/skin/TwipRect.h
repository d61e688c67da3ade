#pragma once

#include <QRect>
#include <QtGlobal>

// Twips in one logical pixel; Qt maps logical pixels to the screen.
constexpr int twipsPerPixel = 15;

// A control's place in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;

    static int toPixels(int twips) { return qRound(double(twips) / twipsPerPixel); }
    QRect toPixels() const {
        return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }
};
