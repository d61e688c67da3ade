/*
 * Paints three-state button bodies and glyphs using a SkinPalette held by reference. solid and
 * glass follow the same sequence. They pick the colours for the state, fill a rounded shape with a
 * vertical gradient, clip to that shape to add an inner highlight ring or a pressed shadow,
 * unclip, draw the border ring, and for hover add one more ring. Both wrap their work in save and
 * restore, so the caller's painter comes back unchanged. The Glyph functions draw over the bodies,
 * taking their colour from solidGlyph or glassGlyph and their offset from shift.
 */
#include "ButtonPainter.h"

#include "Paint.h"

#include <QPainter>
#include <QPainterPath>

using Paint::mix;
using Paint::withAlpha;

// Only a reference is kept, so the SkinPalette must outlive this ButtonPainter.
ButtonPainter::ButtonPainter(const SkinPalette& colours) : palette(colours) {}

void ButtonPainter::solid(QPainter& painter, const QRect& rect, ButtonState state,
                          qreal radius) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres a one-pixel pen on the outermost pixels. For a rect 20 px wide,
    // outer runs from 0.5 to 19.5, so the stroke covers columns 0 and 19.
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = Paint::rounded(outer, radius);

    // Normal keeps the plain button colours. Hover and pressed replace all three.
    QColor top = palette.buttonTop, bottom = palette.buttonBottom, border = palette.buttonBorder;
    if (state == ButtonState::Hover) {
        top = palette.hoverTop;
        bottom = palette.hoverBottom;
        border = palette.hoverBorder;
    } else if (state == ButtonState::Pressed) {
        top = palette.pressTop;
        bottom = palette.pressBottom;
        border = palette.pressBorder;
    }

    // Fill with a glass step halfway down; pressed moves the step one pixel lower.
    const qreal h = rect.height();
    // The step is a fraction of the height. For h = 24, normal gives 12/24 = 0.5 and pressed gives
    // 13/24 ≈ 0.542.
    const qreal step = (state == ButtonState::Pressed ? h / 2 + 1 : h / 2) / h;
    const qreal gloss = palette.gloss;
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, top);
    // Stops 0.01 apart make a hard edge. The two mixes differ by 0.6 × gloss in their blend
    // factor, so gloss 1 gives the sharpest glass step and gloss 0 gives none.
    fill.setColorAt(step - 0.01, mix(top, bottom, 0.5 - 0.3 * gloss));
    fill.setColorAt(step, mix(top, bottom, 0.5 + 0.3 * gloss));
    fill.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);

    // Clipping to the shape keeps the highlight ring, halo and shadow lines inside the rounded
    // fill.
    painter.setClipPath(shape);
    if (state == ButtonState::Hover) {
        // The halo is centred 2 px below the bottom edge with a radius of 0.6 × width, so only its
        // upper part shows, as a glow rising from the bottom.
        QRadialGradient halo(QPointF(rect.center().x(), rect.bottom() + 2), rect.width() * 0.6);
        halo.setColorAt(0, withAlpha(palette.glow, 160));
        halo.setColorAt(1, withAlpha(palette.glow, 0));
        painter.fillRect(rect, halo);
    }
    if (state == ButtonState::Pressed) {
        // When pressed, two dark rows under the top edge (alpha 55, then 22) and a column at left
        // + 1 replace the white inner ring as an inner shadow.
        Paint::row(painter, rect.top() + 1, rect.left(), rect.width(), QColor(0, 0, 0, 55));
        Paint::row(painter, rect.top() + 2, rect.left(), rect.width(), QColor(0, 0, 0, 22));
        Paint::column(painter, rect.left() + 1, rect.top(), rect.height(), QColor(0, 0, 0, 25));
    } else {
        ring(painter, outer, 1, radius,
             withAlpha(Qt::white, state == ButtonState::Hover ? 230 : 190));
    }
    // Clipping is turned off before the border, because a ring at inset 0 straddles the shape's
    // edge and would otherwise be half cut away.
    painter.setClipping(false);

    ring(painter, outer, 0, radius, border);
    if (state == ButtonState::Hover)
        ring(painter, outer, 1, radius, withAlpha(palette.glow, 150));
    painter.restore();
}

void ButtonPainter::glass(QPainter& painter, const QRect& rect, ButtonState state,
                          bool danger) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // The radius is at most 3 and smaller on short buttons. A height of 8 gives 2, and a height of
    // 12 or more gives 3.
    const qreal radius = qMin<qreal>(3, rect.height() / 4.0);
    const QPainterPath shape = Paint::rounded(outer, radius);

    QColor top, bottom, border;
    switch (state) {
    case ButtonState::Normal:
        top = withAlpha(Qt::white, 46);
        bottom = withAlpha(Qt::white, 10);
        border = withAlpha(palette.outline, 70);
        break;
    case ButtonState::Hover:
        // danger changes only the hover and pressed colours; the Normal state ignores it.
        top = danger ? mix(palette.closeHover, Qt::white, 0.3) : withAlpha(Qt::white, 120);
        bottom = danger ? palette.closeHover : withAlpha(Qt::white, 40);
        border = danger ? palette.closePress : withAlpha(palette.outline, 120);
        break;
    case ButtonState::Pressed:
        top = danger ? palette.closePress : QColor(0, 0, 0, 80);
        bottom = danger ? mix(palette.closePress, palette.closeHover, 0.5) : QColor(0, 0, 0, 40);
        // The pressed border is the same for close buttons and other buttons.
        border = withAlpha(palette.outline, 170);
        break;
    }
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(shape);

    painter.setClipPath(shape);
    if (state == ButtonState::Pressed) {
        Paint::row(painter, rect.top() + 1, rect.left(), rect.width(), QColor(0, 0, 0, 60));
    } else {
        ring(painter, outer, 1, radius,
             withAlpha(Qt::white, state == ButtonState::Hover ? 150 : 70));
    }
    painter.setClipping(false);

    ring(painter, outer, 0, radius, border);
    if (state == ButtonState::Hover)
        ring(painter, outer, -1, radius, withAlpha(danger ? palette.closeHover : palette.glow, 90));
    painter.restore();
}

void ButtonPainter::ring(QPainter& painter, const QRectF& outer, qreal inset, qreal radius,
                         const QColor& colour) {
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by the inset so the corners stay concentric. Radius 3 becomes 2 at inset
    // 1 and 4 at inset -1.
    painter.drawPath(Paint::rounded(outer.adjusted(inset, inset, -inset, -inset), radius - inset));
}

QColor ButtonPainter::solidGlyph(ButtonState state) const {
    // Pressed mixes the glyph colour with black at 0.25. Hover mixes it with the hover border at
    // 0.5.
    if (state == ButtonState::Pressed)
        return mix(palette.buttonGlyph, Qt::black, 0.25);
    if (state == ButtonState::Hover)
        return mix(palette.buttonGlyph, palette.hoverBorder, 0.5);
    return palette.buttonGlyph;
}

QColor ButtonPainter::glassGlyph(ButtonState state) const {
    // Glass glyphs are at alpha 215 when normal and fully opaque when hovered or pressed.
    return withAlpha(palette.glyph, state == ButtonState::Normal ? 215 : 255);
}

QPointF ButtonPainter::shift(ButtonState state) {
    // This offset matches the pressed state's darker look and its gradient step, which sits one
    // pixel lower.
    return state == ButtonState::Pressed ? QPointF(1, 1) : QPointF(0, 0);
}

namespace Glyph {

namespace {

// begin saves the painter, so every glyph function must end with painter.restore(). Round caps and
// joins soften the line ends.
void begin(QPainter& painter, const QColor& colour, qreal width) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

} // namespace

void cross(QPainter& painter, QPointF c, qreal half, const QColor& colour, qreal width) {
    begin(painter, colour, width);
    painter.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    painter.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
    painter.restore();
}

void dash(QPainter& painter, QPointF c, qreal half, const QColor& colour, qreal width) {
    begin(painter, colour, width);
    painter.drawLine(c + QPointF(-half, 0), c + QPointF(half, 0));
    painter.restore();
}

void triangleDown(QPainter& painter, QPointF c, qreal half, const QColor& colour) {
    // The thin 0.5 pen outlines the filled triangle to smooth its edges. For half = 4, the top
    // edge runs from x -4 to 4 at y -2, and the apex is at y 2.5.
    begin(painter, colour, 0.5);
    painter.setBrush(colour);
    QPainterPath path;
    path.moveTo(c + QPointF(-half, -half / 2));
    path.lineTo(c + QPointF(half, -half / 2));
    path.lineTo(c + QPointF(0, half / 2 + 0.5));
    path.closeSubpath();
    painter.drawPath(path);
    painter.restore();
}

void chevron(QPainter& painter, QPointF c, qreal half, bool right, const QColor& colour) {
    begin(painter, colour, 1.4);
    // The sign of dx sets the direction. For half = 6 pointing right, the lines run (-3,-6) →
    // (3,0) → (-3,6).
    const qreal dx = right ? half / 2 : -half / 2;
    painter.drawLine(c + QPointF(-dx, -half), c + QPointF(dx, 0));
    painter.drawLine(c + QPointF(dx, 0), c + QPointF(-dx, half));
    painter.restore();
}

void magnifier(QPainter& painter, QPointF c, qreal radius, const QColor& colour) {
    begin(painter, colour, 1.5);
    // The lens is shifted up and left by 0.35 × radius so the lens and handle together sit around
    // c. The handle starts at 0.75 × radius along each axis, about 1.06 × radius diagonally, so it
    // begins just outside the ring.
    const QPointF lens = c + QPointF(-radius * 0.35, -radius * 0.35);
    painter.drawEllipse(lens, radius, radius);
    painter.setPen(QPen(colour, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(lens + QPointF(radius * 0.75, radius * 0.75),
                     lens + QPointF(radius * 1.7, radius * 1.7));
    painter.restore();
}

void arrowRight(QPainter& painter, QPointF c, qreal half, const QColor& colour) {
    begin(painter, colour, 1.8);
    // The shaft stops 0.5 short of the tip so its round cap does not poke past the point.
    painter.drawLine(c + QPointF(-half, 0), c + QPointF(half - 0.5, 0));
    painter.drawLine(c + QPointF(half * 0.2, -half * 0.75), c + QPointF(half, 0));
    painter.drawLine(c + QPointF(half * 0.2, half * 0.75), c + QPointF(half, 0));
    painter.restore();
}

void broadcast(QPainter& painter, QPointF c, const QColor& colour) {
    begin(painter, colour, 1.2);
    painter.setBrush(colour);
    // A filled dot of radius 1.3, then two rings of outline arcs around it.
    painter.drawEllipse(c, 1.3, 1.3);
    painter.setBrush(Qt::NoBrush);
    for (qreal r : {3.6, 6.2}) {
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        // Qt arc angles are in sixteenths of a degree. Each ring draws a 90° arc on the right
        // (-45° to 45°) and one on the left (135° to 225°), leaving the top and bottom open.
        painter.drawArc(box, -45 * 16, 90 * 16);
        painter.drawArc(box, 135 * 16, 90 * 16);
    }
    painter.restore();
}

} // namespace Glyph
