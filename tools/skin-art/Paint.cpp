/*
 * Low-level drawing helpers shared by every picture family: transparent canvases, colour
 * arithmetic, one-pixel lines, gradients, the title band, wood streaks and the logo. Each function
 * paints through the caller's QPainter and keeps no state between calls. The streak pattern
 * depends only on the index and seed, so the same inputs always give the same pixels.
 */
#include "Paint.h"

#include "SkinPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

namespace Paint {

QImage canvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is what makes the canvas transparent.
    image.fill(Qt::transparent);
    return image;
}

QColor mix(const QColor& from, const QColor& to, qreal t) {
    // Each channel, alpha included, is interpolated linearly in floating point: t = 0 gives from,
    // t = 1 gives to.
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QColor withAlpha(const QColor& colour, int alpha) {
    QColor result = colour;
    result.setAlpha(alpha);
    return result;
}

void row(QPainter& painter, int y, int x, int width, const QColor& colour) {
    painter.fillRect(QRect(x, y, width, 1), colour);
}

void column(QPainter& painter, int x, int y, int height, const QColor& colour) {
    painter.fillRect(QRect(x, y, 1, height), colour);
}

void verticalGradient(QPainter& painter, const QRectF& rect, const QColor& top,
                      const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect, gradient);
}

QPainterPath rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void band(QPainter& painter, const QRect& rect, const SkinPalette& palette) {
    const QRect body = rect.adjusted(0, 1, 0, -1);
    // This is the row of the glass step. For the 26 px title band the body is rows 1 to 24, 24
    // high, so half = 11.
    const int half = body.height() * 11 / 24;
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0.0, palette.titleTop);
    // Two stops one pixel apart (11/24 and 12/24 in that example) make a hard edge instead of a
    // blend. With gloss 0 the second colour equals titleMid and the step vanishes.
    gradient.setColorAt(qreal(half) / body.height(), palette.titleMid);
    gradient.setColorAt(qreal(half + 1) / body.height(),
                        mix(palette.titleMid, palette.titleLow, palette.gloss));
    gradient.setColorAt(1.0, palette.titleEnd);
    painter.fillRect(body, gradient);
    if (palette.gloss > 0) {
        // The sheen covers only the rows above the step. Its white fades from alpha 70·gloss to
        // 18·gloss, and int() truncates, so gloss 0.25 gives 17 and 4.
        QLinearGradient glass(body.topLeft(), QPointF(body.left(), body.top() + half));
        glass.setColorAt(0, withAlpha(Qt::white, int(70 * palette.gloss)));
        glass.setColorAt(1, withAlpha(Qt::white, int(18 * palette.gloss)));
        painter.fillRect(QRect(body.left(), body.top(), body.width(), half), glass);
    }
    if (palette.grain > 0)
        streaksAlongX(painter, body, palette.grain, 7);
    // These lines are drawn after the gradient and the streaks so that they lie on top. The
    // highlight overwrites the first body row.
    row(painter, rect.top(), rect.left(), rect.width(), palette.outline);
    row(painter, rect.top() + 1, rect.left(), rect.width(), withAlpha(Qt::white, 120));
    row(painter, rect.bottom(), rect.left(), rect.width(), palette.titleShade);
}

namespace {

// Deterministic streak pattern: a sum of a few slow waves, so the wood looks irregular but
// the pictures come out identical on every run.
qreal streak(int i, int seed) {
    const qreal x = i + seed * 3.1;
    // The amplitudes sum to 1, so the result stays within −1 to 1. The seed only shifts the phase.
    return 0.55 * qSin(x * 1.7) + 0.3 * qSin(x * 0.63 + 1.2) + 0.15 * qSin(x * 3.9 + 0.4);
}

QColor streakColour(int i, qreal strength, int seed) {
    const qreal s = streak(i, seed);
    // Alpha is at most 26·strength, which is 26 of 255 at strength 1.
    const int alpha = int(qAbs(s) * 26 * strength);
    // Positive values darken with brown; negative ones lighten with cream at half the alpha.
    return s > 0 ? QColor(90, 45, 10, alpha) : QColor(255, 240, 210, alpha / 2);
}

} // namespace

void streaksAlongX(QPainter& painter, const QRect& rect, qreal strength, int seed) {
    // Each row takes one colour from its y, so the pattern is constant along x.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        row(painter, y, rect.left(), rect.width(), streakColour(y, strength, seed));
}

void streaksAlongY(QPainter& painter, const QRect& rect, qreal strength, int seed) {
    for (int x = rect.left(); x <= rect.right(); ++x)
        column(painter, x, rect.top(), rect.height(), streakColour(x, strength, seed));
}

void logo(QPainter& painter, const QRectF& box, const QColor& colour) {
    // Drawn large on a layer of its own (the interlock clears a gap), then scaled down.
    constexpr int supersampling = 8;
    // The layer is 128 px square; after scale() the logo is drawn in 16-unit coordinates.
    QImage layer = canvas(16 * supersampling, 16 * supersampling);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(supersampling, supersampling);
        p.translate(8, 8);
        p.rotate(-45);
        const QRectF back(-7.4, -2.8, 9.0, 5.6);
        const QRectF front(-1.6, -2.8, 9.0, 5.6);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1.7));
        p.drawRoundedRect(back, 2.8, 2.8);
        // Clear mode erases a short stretch of the back link's lower side, where the front link's
        // left end is drawn next, so the front link seems to pass through.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, 3.6, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-1.6, 0.9), QPointF(-1.6, 3.4));
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setPen(QPen(colour, 1.7));
        p.drawRoundedRect(front, 2.8, 2.8);
    }
    // The size is rounded to whole pixels; a 16 × 16 box is an exact 1/8 reduction.
    const QSize size = box.size().toSize();
    painter.drawImage(box.topLeft(),
                      layer.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace Paint
