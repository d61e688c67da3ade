#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>

class QPainter;
struct SkinPalette;

// Drawing primitives shared by every picture family.
namespace Paint {

// A transparent picture of the given size.
QImage canvas(int width, int height);

QColor mix(const QColor& from, const QColor& to, qreal t);
QColor withAlpha(const QColor& colour, int alpha);

// Pixel-exact one-pixel lines.
void row(QPainter& painter, int y, int x, int width, const QColor& colour);
void column(QPainter& painter, int x, int y, int height, const QColor& colour);

void verticalGradient(QPainter& painter, const QRectF& rect, const QColor& top,
                      const QColor& bottom);
QPainterPath rounded(const QRectF& rect, qreal radius);

// The coloured band of a title bar or of the small window: a dark outline row on top, a
// highlight line, the gradient (with a glass step when the skin is glossy) and light wood
// streaks when the skin has grain. Constant along x, so it stretches and tiles cleanly.
void band(QPainter& painter, const QRect& rect, const SkinPalette& palette);

// Faint streaks running along x (constant in every column) or along y.
void streaksAlongX(QPainter& painter, const QRect& rect, qreal strength, int seed);
void streaksAlongY(QPainter& painter, const QRect& rect, qreal strength, int seed);

// The program's mark: two interlocked chain links.
void logo(QPainter& painter, const QRectF& box, const QColor& colour);

} // namespace Paint
