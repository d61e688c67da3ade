#include "MainWindowArt.h"

#include "Paint.h"

#include <QFont>
#include <QPainter>

using Paint::mix;
using Paint::withAlpha;

MainWindowArt::MainWindowArt(const SkinPalette& colours) : palette(colours), buttons(colours) {}

QMap<QString, QImage> MainWindowArt::pictures() const {
    QMap<QString, QImage> out;
    addTitle(out);
    addEdges(out);
    addBottomBar(out);
    addTitleButtons(out);
    addCommandButtons(out);
    addFrame(out);
    addTextBoxes(out);
    return out;
}

void MainWindowArt::addTitle(QMap<QString, QImage>& out) const {
    QImage left = Paint::canvas(30, titleHeight);
    {
        QPainter p(&left);
        Paint::band(p, left.rect(), palette);
        Paint::column(p, 0, 0, titleHeight, palette.outline);
        Paint::column(p, 1, 1, titleHeight - 2, withAlpha(Qt::white, 60));
        Paint::logo(p, QRectF(8, 6, 16, 16), withAlpha(palette.outline, 90));
        Paint::logo(p, QRectF(7, 5, 16, 16), withAlpha(palette.glyph, 235));
    }
    out["title1"] = left;

    QImage middle = Paint::canvas(8, titleHeight);
    {
        QPainter p(&middle);
        Paint::band(p, middle.rect(), palette);
    }
    out["title2"] = middle;

    QImage right = Paint::canvas(12, titleHeight);
    {
        QPainter p(&right);
        Paint::band(p, right.rect(), palette);
        Paint::column(p, 11, 0, titleHeight, palette.outline);
        Paint::column(p, 10, 1, titleHeight - 2, withAlpha(Qt::white, 35));
    }
    out["title3"] = right;
}

// Window edge, outside to inside: outline, light, middle, dark; mirrored on the right.
void MainWindowArt::edgeColumns(QPainter& painter, int x, int top, int height,
                                bool leftSide) const {
    const QColor colours[edgeWidth] = {palette.outline, palette.edgeLight, palette.edgeMid,
                                       palette.edgeDark};
    for (int i = 0; i < edgeWidth; ++i) {
        const int column = leftSide ? x + i : x + edgeWidth - 1 - i;
        Paint::column(painter, column, top, height, colours[i]);
    }
    if (palette.grain > 0)
        Paint::streaksAlongY(painter, QRect(x, top, edgeWidth, height), palette.grain * 0.6,
                             leftSide ? 3 : 5);
}

void MainWindowArt::addEdges(QMap<QString, QImage>& out) const {
    for (const bool leftSide : {true, false}) {
        QImage edge = Paint::canvas(edgeWidth, 32);
        QPainter p(&edge);
        edgeColumns(p, 0, 0, edge.height(), leftSide);
        out[leftSide ? "win_left" : "win_right"] = edge;
    }

    // The dialog's bottom edge: the same colours as the side edges, turned on its side.
    QImage bottom = Paint::canvas(8, edgeWidth);
    {
        QPainter p(&bottom);
        const QColor colours[edgeWidth] = {palette.edgeDark, palette.edgeMid, palette.edgeLight,
                                           palette.outline};
        for (int y = 0; y < edgeWidth; ++y)
            Paint::row(p, y, 0, bottom.width(), colours[y]);
    }
    out["botton4"] = bottom;
}

// The bar: a separator against the window body, a highlight, then a soft gradient down to
// the window's outline.
void MainWindowArt::barSurface(QPainter& painter, const QRect& rect) const {
    Paint::verticalGradient(painter, rect.adjusted(0, 1, 0, -1), palette.barTop, palette.barBottom);
    Paint::row(painter, rect.top(), rect.left(), rect.width(), palette.barLine);
    Paint::row(painter, rect.top() + 1, rect.left(), rect.width(), withAlpha(Qt::white, 200));
    Paint::row(painter, rect.bottom(), rect.left(), rect.width(), palette.outline);
}

// The bar with its recessed well: the well runs from wellStart to the right end, rows 5 to
// 21 inside (where the news strip lies), a shadow line above and a light line below.
QImage MainWindowArt::bar(int width, int wellStart) const {
    QImage image = Paint::canvas(width, barHeight);
    QPainter p(&image);
    barSurface(p, image.rect());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal length = width - wellStart + 8;
    p.setBrush(palette.wellLight);
    p.drawPath(Paint::rounded(QRectF(wellStart, 4, length, 19), 3));
    p.setBrush(palette.wellShadow);
    p.drawPath(Paint::rounded(QRectF(wellStart, 4, length, 18), 3));
    p.setBrush(palette.well);
    p.drawPath(Paint::rounded(QRectF(wellStart + 1, 5, length, 17), 2.5));
    p.setRenderHint(QPainter::Antialiasing, false);
    Paint::row(p, 5, wellStart + 3, width, withAlpha(palette.wellShadow, 70));
    return image;
}

void MainWindowArt::addBottomBar(QMap<QString, QImage>& out) const {
    const int wellStart = barLeftWidth - 20;
    const QImage whole = bar(barLeftWidth + 8, wellStart);

    QImage left = whole.copy(0, 0, barLeftWidth, barHeight);
    {
        QPainter p(&left);
        Glyph::broadcast(p, QPointF(wellStart + 10.5, 13.5), withAlpha(palette.fore, 200));

        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
        p.setFont(font);
        const QRect text(edgeWidth + 6, 2, wellStart - edgeWidth - 8, 20);
        p.setPen(withAlpha(Qt::white, 210));
        p.drawText(text.translated(0, 1), Qt::AlignVCenter | Qt::AlignLeft, "Linkvane");
        p.setPen(palette.engrave);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, "Linkvane");

        edgeColumns(p, 0, 0, barHeight - 1, true);
    }
    out["botton1"] = left;
    out["botton2"] = whole.copy(barLeftWidth, 0, 8, barHeight);

    QImage right = Paint::canvas(edgeWidth, barHeight);
    {
        QPainter p(&right);
        edgeColumns(p, 0, 0, barHeight - 1, false);
        Paint::row(p, barHeight - 1, 0, edgeWidth, palette.outline);
    }
    out["botton3"] = right;
}

// Close and small-window buttons: 22 x 22 pictures placed at the top of the 26 px title
// band; the visible button is 18 x 16, centred in the band, with room for the hover glow.
void MainWindowArt::addTitleButtons(QMap<QString, QImage>& out) const {
    const QRect face(2, 5, 18, 16);
    const QPointF centre(11, 13);
    for (int i = 0; i < 3; ++i) {
        const ButtonState state = ButtonStates[i];
        const QPointF c = centre + ButtonPainter::shift(state);
        QImage close = Paint::canvas(22, 22);
        {
            QPainter p(&close);
            buttons.glass(p, face, state, true);
            Glyph::cross(p, c, 3.2, buttons.glassGlyph(state), 1.7);
        }
        out[stateKey("win_close", i)] = close;

        QImage min = Paint::canvas(22, 22);
        {
            QPainter p(&min);
            buttons.glass(p, face, state, false);
            Glyph::dash(p, c + QPointF(0, 2.5), 4, buttons.glassGlyph(state), 1.8);
        }
        out[stateKey("win_min", i)] = min;
    }
}

// Command buttons carry no text: the captions are labels laid over them.
void MainWindowArt::addCommandButtons(QMap<QString, QImage>& out) const {
    for (int i = 0; i < 3; ++i) {
        QImage narrow = Paint::canvas(narrowButtonWidth, buttonHeight);
        {
            QPainter p(&narrow);
            buttons.solid(p, narrow.rect(), ButtonStates[i], palette.buttonRadius);
        }
        out[stateKey("win_button", i)] = narrow;

        QImage wide = Paint::canvas(wideButtonWidth, buttonHeight);
        {
            QPainter p(&wide);
            buttons.solid(p, wide.rect(), ButtonStates[i], palette.buttonRadius);
        }
        out[stateKey("win_buttons", i)] = wide;
    }
}

// An etched rounded box twice the corner size; its quarters are the four corners, so the
// corners and the straight pieces share one drawing and meet without a seam. Every side
// has the dark line outside-left/top of the light line, as the straight pieces do.
QImage MainWindowArt::etchedBox() const {
    const int size = 2 * capeSize;
    QImage box = Paint::canvas(size, size);
    QPainter p(&box);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(palette.grooveLight, 1));
    p.drawPath(Paint::rounded(QRectF(1.5, 1.5, size - 2, size - 2), palette.frameRadius));
    p.setPen(QPen(palette.groove, 1));
    p.drawPath(Paint::rounded(QRectF(0.5, 0.5, size - 2, size - 2), palette.frameRadius));
    return box;
}

void MainWindowArt::addFrame(QMap<QString, QImage>& out) const {
    const QImage box = etchedBox();
    out["win_cape1"] = box.copy(0, 0, capeSize, capeSize);
    out["win_cape2"] = box.copy(capeSize, 0, capeSize, capeSize);
    out["win_cape3"] = box.copy(0, capeSize, capeSize, capeSize);
    out["win_cape4"] = box.copy(capeSize, capeSize, capeSize, capeSize);

    QImage vertical = Paint::canvas(lineWidth, 8);
    {
        QPainter p(&vertical);
        Paint::column(p, 0, 0, 8, palette.groove);
        Paint::column(p, 1, 0, 8, palette.grooveLight);
    }
    out["win_left_line"] = vertical;

    QImage horizontal = Paint::canvas(8, lineWidth);
    {
        QPainter p(&horizontal);
        Paint::row(p, 0, 0, 8, palette.groove);
        Paint::row(p, 1, 0, 8, palette.grooveLight);
    }
    out["win_on_line"] = horizontal;
}

// A whole text field of the given width: rounded ends, an inner shadow along the top,
// white inside. The frame pieces are cut from it so that they join exactly.
QImage MainWindowArt::field(int width) const {
    QImage image = Paint::canvas(width, fieldHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, width - 1, fieldHeight - 1);
    const QPainterPath shape = Paint::rounded(outer, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(palette.fieldFill);
    p.drawPath(shape);
    p.setClipPath(shape);
    Paint::row(p, 1, 0, width, palette.fieldShadow);
    Paint::row(p, 2, 0, width, mix(palette.fieldShadow, palette.fieldFill, 0.6));
    p.setClipping(false);
    p.setPen(QPen(palette.fieldBorder, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return image;
}

void MainWindowArt::addTextBoxes(QMap<QString, QImage>& out) const {
    const QImage whole = field(40);
    out["win_text_left"] = whole.copy(0, 0, 6, fieldHeight);
    out["win_text_mid"] = whole.copy(18, 0, 4, fieldHeight);
    out["win_text_right4"] = whole.copy(whole.width() - 6, 0, 6, fieldHeight);

    // The drop-down end: the field's right end with a small button set inside it.
    const int width = 18;
    const QImage end = whole.copy(whole.width() - width, 0, width, fieldHeight);
    for (int i = 0; i < 3; ++i) {
        QImage picture = end;
        QPainter p(&picture);
        const QRect face(2, 2, 14, fieldHeight - 4);
        buttons.solid(p, face, ButtonStates[i], 2);
        Glyph::triangleDown(p, QPointF(9, 11.5) + ButtonPainter::shift(ButtonStates[i]), 3.5,
                            buttons.solidGlyph(ButtonStates[i]));
        out[stateKey("win_text_right", i)] = picture;
    }
}
