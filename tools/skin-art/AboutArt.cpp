/*
 * Paints the about picture into a fixed-size image. draw opens one QPainter on the image and runs
 * the layer helpers in order: background, the round badge with the logo, the names, the edition
 * line and pill, and finally the border. Each later layer paints over the earlier ones. Every
 * helper sets the antialiasing, pen, brush and font it relies on, because it inherits whatever
 * painter state the previous helper left.
 */
#include "AboutArt.h"

#include "Paint.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

using Paint::withAlpha;

namespace {

void background(QPainter& p) {
    // The gradient runs diagonally from the top-left corner to the bottom-right corner of the
    // whole picture.
    QLinearGradient sky(0, 0, AboutArt::pictureWidth, AboutArt::pictureHeight);
    sky.setColorAt(0.0, QColor("#0c3a6b"));
    sky.setColorAt(0.55, QColor("#14679f"));
    sky.setColorAt(1.0, QColor("#1b8fae"));
    p.fillRect(0, 0, AboutArt::pictureWidth, AboutArt::pictureHeight, sky);

    // A white light of alpha 55, centred near the top-left at (60, 20), fades to transparent over
    // a radius of 190 and is painted over the sky.
    QRadialGradient light(QPointF(60, 20), 190);
    light.setColorAt(0, withAlpha(Qt::white, 55));
    light.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillRect(0, 0, AboutArt::pictureWidth, AboutArt::pictureHeight, light);

    // Wind lines drifting across the lower part.
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 5; ++i) {
        QPainterPath wave;
        // Five lines start at y 112 and are spaced 9 apart, so they run from 112 to 148. Each is a
        // polyline sampled every 4 px from x -10 to width + 10, so its ends leave the frame. The
        // two sines add up to a wobble of at most ±7 px, and the phase shifts for each line. Alpha
        // falls from 34 to 14, so lower lines are fainter.
        const qreal base = 112 + i * 9;
        wave.moveTo(-10, base);
        for (int x = -10; x <= AboutArt::pictureWidth + 10; x += 4)
            wave.lineTo(x, base + 5 * qSin(x / 38.0 + i * 0.9) + 2 * qSin(x / 13.0 + i));
        p.setPen(QPen(withAlpha(Qt::white, 34 - i * 5), 1.1));
        p.drawPath(wave);
    }
}

void border(QPainter& p) {
    // Antialiasing is off so the one-pixel rectangles land on whole pixels. A rectangle of width -
    // 1 by height - 1 covers the outermost pixel ring, columns 0 to 285. The second rectangle is
    // the ring one pixel further in.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor("#082848"));
    p.drawRect(0, 0, AboutArt::pictureWidth - 1, AboutArt::pictureHeight - 1);
    p.setPen(withAlpha(Qt::white, 60));
    p.drawRect(1, 1, AboutArt::pictureWidth - 3, AboutArt::pictureHeight - 3);
}

void mark(QPainter& p) {
    const QRectF badge(22, 30, 62, 62);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits 10 px left of and 14 px above the badge centre, which gives an
    // upper-left highlight.
    QRadialGradient fill(badge.center() - QPointF(10, 14), 50);
    fill.setColorAt(0, withAlpha(Qt::white, 70));
    fill.setColorAt(1, withAlpha(Qt::white, 14));
    p.setPen(QPen(withAlpha(Qt::white, 110), 1.2));
    p.setBrush(fill);
    p.drawEllipse(badge);
    // The logo is drawn twice. The translucent dark copy goes into a box at (36, 45), sized 38 by
    // 38. The white copy goes into a box at (34, 42), also 38 by 38. This leaves the shadow 2 px
    // right and 3 px lower.
    Paint::logo(p, badge.adjusted(13, 13, -11, -11).translated(1, 2), QColor(0, 30, 60, 90));
    Paint::logo(p, badge.adjusted(12, 12, -12, -12), Qt::white);
}

void text(QPainter& p, const QRect& box, const QString& content, const QFont& font,
          const QColor& colour, Qt::Alignment align) {
    p.setFont(font);
    // The shadow pass uses a fixed translucent dark colour, offset by (1, 1), with the same
    // alignment. The real colour is then drawn over it.
    p.setPen(QColor(0, 20, 45, 110));
    p.drawText(box.translated(1, 1), align, content);
    p.setPen(colour);
    p.drawText(box, align, content);
}

void names(QPainter& p) {
    QFont latin(QStringLiteral("DejaVu Sans"));
    latin.setPixelSize(30);
    latin.setBold(true);
    latin.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    text(p, QRect(96, 28, 180, 38), QStringLiteral("Linkvane"), latin, Qt::white,
         Qt::AlignLeft | Qt::AlignVCenter);

    QFont chinese(QStringLiteral("WenQuanYi Micro Hei"));
    chinese.setPixelSize(17);
    // Absolute spacing of 6 px spreads out the four characters of the second name.
    chinese.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    text(p, QRect(98, 66, 180, 24), QStringLiteral("网址风标"), chinese, QColor("#dcefff"),
         Qt::AlignLeft | Qt::AlignVCenter);

    QFont tagline(QStringLiteral("WenQuanYi Micro Hei"));
    tagline.setPixelSize(11);
    text(p, QRect(98, 90, 180, 16), QStringLiteral("收藏、整理、一键直达你的网址"), tagline,
         withAlpha(QColor("#dcefff"), 200), Qt::AlignLeft | Qt::AlignVCenter);
}

void edition(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(withAlpha(Qt::white, 70));
    // A one-pixel divider at y 150, running from x 16 to x 269 (width - 17).
    p.drawLine(16, 150, AboutArt::pictureWidth - 17, 150);

    QFont small(QStringLiteral("WenQuanYi Micro Hei"));
    small.setPixelSize(11);
    // Both strings share one box. The edition is left-aligned and the close hint right-aligned, so
    // they sit at opposite ends of the same row.
    const QRect line(18, 154, AboutArt::pictureWidth - 36, 20);
    text(p, line, QStringLiteral("版本 3.1"), small, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, line, QStringLiteral("单击任意处关闭"), small, withAlpha(Qt::white, 170),
         Qt::AlignRight | Qt::AlignVCenter);

    // Edition badge beside the name.
    p.setRenderHint(QPainter::Antialiasing);
    // The pill is 34 by 17 at (194, 69). A corner radius of 8.5, half its height, makes the ends
    // semicircles.
    const QRectF pill(194, 69, 34, 17);
    QLinearGradient gold(pill.topLeft(), pill.bottomLeft());
    gold.setColorAt(0, QColor("#ffd98a"));
    gold.setColorAt(1, QColor("#f0a935"));
    p.setPen(QPen(QColor("#b8741c"), 1));
    p.setBrush(gold);
    p.drawRoundedRect(pill, 8.5, 8.5);
    QFont badge(QStringLiteral("DejaVu Sans"));
    badge.setPixelSize(11);
    badge.setBold(true);
    p.setFont(badge);
    p.setPen(QColor("#5a3306"));
    p.drawText(pill, Qt::AlignCenter, QStringLiteral("3.1"));
}

} // namespace

QImage AboutArt::draw() {
    // The QImage constructor leaves the pixels uninitialised. This relies on background filling
    // the whole image first.
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    background(p);
    mark(p);
    names(p);
    edition(p);
    // The border goes last so that no other layer covers it.
    border(p);
    return image;
}
