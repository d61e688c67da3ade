#pragma once

#include "SkinPalette.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

class QPainter;

enum class ButtonState { Normal, Hover, Pressed };

// The states in skin.ini order: key suffixes 1, 2 and 3.
inline constexpr ButtonState ButtonStates[] = {ButtonState::Normal, ButtonState::Hover,
                                               ButtonState::Pressed};

// The skin.ini key of one state: stateKey("win_close", 0) is "win_close1".
inline QString stateKey(const char* stem, int index) {
    return QString::fromLatin1(stem) + QString::number(index + 1);
}

// Bodies of the three-state buttons. Hover is lighter with a soft glow, pressed is darker
// with an inner shadow, and its glyph sits one pixel lower right.
class ButtonPainter {
public:
    explicit ButtonPainter(const SkinPalette& palette);

    // An opaque light button whose border runs along the outermost pixels of rect. The
    // border is one pixel and the fill has no fine detail, so the picture also reads well
    // when stretched to a smaller size.
    void solid(QPainter& painter, const QRect& rect, ButtonState state, qreal radius) const;

    // A translucent button lying on the coloured band of a title bar. Close buttons
    // (danger) turn red on hover.
    void glass(QPainter& painter, const QRect& rect, ButtonState state, bool danger) const;

    QColor solidGlyph(ButtonState state) const;
    QColor glassGlyph(ButtonState state) const;
    static QPointF shift(ButtonState state);

private:
    // A one-pixel rounded outline, inset from the outer edge (negative insets lie outside).
    static void ring(QPainter& painter, const QRectF& outer, qreal inset, qreal radius,
                     const QColor& colour);

    const SkinPalette& palette;
};

// Glyphs drawn on buttons, centred on a point, antialiased.
namespace Glyph {
void cross(QPainter& painter, QPointF centre, qreal half, const QColor& colour, qreal width);
void dash(QPainter& painter, QPointF centre, qreal half, const QColor& colour, qreal width);
void triangleDown(QPainter& painter, QPointF centre, qreal half, const QColor& colour);
void chevron(QPainter& painter, QPointF centre, qreal half, bool right, const QColor& colour);
void magnifier(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void arrowRight(QPainter& painter, QPointF centre, qreal half, const QColor& colour);
void broadcast(QPainter& painter, QPointF centre, const QColor& colour);
} // namespace Glyph
