#include "SmallWindowArt.h"

#include "Paint.h"

#include <QFont>
#include <QPainter>

using Paint::mix;
using Paint::withAlpha;

SmallWindowArt::SmallWindowArt(const SkinPalette& colours) : palette(colours), buttons(colours) {}

QMap<QString, QImage> SmallWindowArt::pictures() const {
    QMap<QString, QImage> out;
    addEnds(out);
    addMenuButton(out);
    addPanel(out);
    addBrowseButton(out);
    addSearchSwitch(out);
    addCornerButtons(out);
    return out;
}

// A piece of the strip's band, full height.
QImage SmallWindowArt::piece(int width) const {
    QImage image = Paint::canvas(width, pictureHeight);
    QPainter p(&image);
    Paint::band(p, image.rect(), palette);
    Paint::row(p, pictureHeight - 1, 0, width, palette.outline);
    return image;
}

void SmallWindowArt::addEnds(QMap<QString, QImage>& out) const {
    QImage left = piece(6);
    {
        QPainter p(&left);
        Paint::column(p, 0, 0, pictureHeight, palette.outline);
        Paint::column(p, 1, 1, pictureHeight - 2, withAlpha(Qt::white, 70));
    }
    out["small_win_left"] = left;

    // Divider between the category and the address panels: a short etched groove.
    QImage divider = piece(6);
    {
        QPainter p(&divider);
        Paint::column(p, 2, fieldTop + 3, fieldHeight - 6, withAlpha(palette.outline, 90));
        Paint::column(p, 3, fieldTop + 3, fieldHeight - 6, withAlpha(Qt::white, 90));
    }
    out["small_win_min"] = divider;

    // Right end: a groove, then the column that holds the two small corner buttons.
    QImage right = piece(12);
    {
        QPainter p(&right);
        Paint::column(p, 0, 3, pictureHeight - 6, withAlpha(palette.outline, 80));
        Paint::column(p, 1, 3, pictureHeight - 6, withAlpha(Qt::white, 70));
        Paint::column(p, 10, 1, pictureHeight - 2, withAlpha(Qt::white, 40));
        Paint::column(p, 11, 0, pictureHeight, palette.outline);
    }
    out["small_win_right"] = right;
}

void SmallWindowArt::addMenuButton(QMap<QString, QImage>& out) const {
    for (int i = 0; i < 3; ++i) {
        QImage image = piece(22);
        QPainter p(&image);
        buttons.glass(p, QRect(2, fieldTop, 18, fieldHeight), ButtonStates[i], false);
        const QPointF at = QPointF(4, fieldTop + 3) + ButtonPainter::shift(ButtonStates[i]);
        Paint::logo(p, QRectF(at, QSizeF(14, 14)), buttons.glassGlyph(ButtonStates[i]));
        out[stateKey("small_win_mnu", i)] = image;
    }
}

// A whole field on the band; the panel pieces are cut from it.
QImage SmallWindowArt::field(int width) const {
    QImage image = piece(width);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, fieldTop + 0.5, width - 1, fieldHeight - 1);
    const QPainterPath shape = Paint::rounded(outer, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(palette.fieldFill);
    p.drawPath(shape);
    p.setClipPath(shape);
    Paint::row(p, fieldTop + 1, 0, width, palette.fieldShadow);
    p.setClipping(false);
    p.setPen(QPen(mix(palette.outline, palette.fieldBorder, 0.4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // A light line under the field lifts it off the band.
    p.setRenderHint(QPainter::Antialiasing, false);
    Paint::row(p, fieldTop + fieldHeight, 3, width - 6, withAlpha(Qt::white, 60));
    return image;
}

void SmallWindowArt::addPanel(QMap<QString, QImage>& out) const {
    const QImage whole = field(40);
    out["small_win_text_left"] = whole.copy(0, 0, 3, pictureHeight);
    out["small_win_text_mid"] = whole.copy(18, 0, 4, pictureHeight);

    const int width = 16;
    const QImage end = whole.copy(whole.width() - width, 0, width, pictureHeight);
    for (int i = 0; i < 3; ++i) {
        QImage picture = end;
        QPainter p(&picture);
        buttons.solid(p, QRect(1, fieldTop + 2, 13, fieldHeight - 4), ButtonStates[i], 2);
        Glyph::triangleDown(p,
                            QPointF(7.5, fieldTop + 10.5) + ButtonPainter::shift(ButtonStates[i]),
                            3.2, buttons.solidGlyph(ButtonStates[i]));
        out[stateKey("small_win_text_right", i)] = picture;
    }
}

// The browse button has two pictures: normal (also shown pressed) and hover.
void SmallWindowArt::addBrowseButton(QMap<QString, QImage>& out) const {
    for (int i = 0; i < 2; ++i) {
        QImage image = piece(48);
        QPainter p(&image);
        buttons.solid(p, QRect(4, fieldTop, 41, fieldHeight), ButtonStates[i],
                      palette.buttonRadius);
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(12);
        p.setFont(font);
        p.setPen(ButtonStates[i] == ButtonState::Hover ? mix(palette.com, palette.hoverBorder, 0.4)
                                                       : palette.com);
        p.drawText(QRect(8, fieldTop, 24, fieldHeight), Qt::AlignCenter, QStringLiteral("浏览"));
        Glyph::arrowRight(p, QPointF(37.5, fieldTop + 10), 3.2,
                          buttons.solidGlyph(ButtonStates[i]));
        out[stateKey("small_win_browse", i)] = image;
    }
}

// The search switch: a magnifier with a chevron pointing where the search panel opens
// (browse mode, "comr") or back (search mode, "coml"; lit to show the mode is on).
void SmallWindowArt::addSearchSwitch(QMap<QString, QImage>& out) const {
    for (const bool searchMode : {false, true}) {
        for (int i = 0; i < 3; ++i) {
            QImage image = piece(24);
            QPainter p(&image);
            const ButtonState state = searchMode && ButtonStates[i] == ButtonState::Normal
                                          ? ButtonState::Hover
                                          : ButtonStates[i];
            buttons.glass(p, QRect(2, fieldTop, 20, fieldHeight), state, false);
            const QPointF shift = ButtonPainter::shift(ButtonStates[i]);
            const QColor colour = buttons.glassGlyph(state);
            Glyph::magnifier(p, QPointF(10, fieldTop + 10) + shift, 3.6, colour);
            Glyph::chevron(p, QPointF(17.5, fieldTop + 10) + shift, 2.6, !searchMode, colour);
            out[stateKey(searchMode ? "small_win_coml" : "small_win_comr", i)] = image;
        }
    }
}

// Close and back-to-main buttons, stacked in the right end (at 130 and 135 twips from the
// window's right edge): 8 x 10, the last column left clear for the end's highlight. At this
// size the glyphs are set pixel by pixel.
void SmallWindowArt::addCornerButtons(QMap<QString, QImage>& out) const {
    const QRect face(0, 0, 7, 10);
    for (int i = 0; i < 3; ++i) {
        const ButtonState state = ButtonStates[i];
        const int d = state == ButtonState::Pressed ? 1 : 0;
        const QColor ink = buttons.glassGlyph(state);
        QImage close = Paint::canvas(8, 10);
        {
            QPainter p(&close);
            buttons.glass(p, face, state, true);
            for (int k = 0; k < 3; ++k) {
                p.fillRect(QRect(2 + k, 3 + k + d, 1, 1), ink);
                p.fillRect(QRect(4 - k, 3 + k + d, 1, 1), ink);
            }
        }
        out[stateKey("small_win_close", i)] = close;

        QImage back = Paint::canvas(8, 10);
        {
            QPainter p(&back);
            buttons.glass(p, face, state, false);
            p.setPen(ink);
            p.drawRect(QRect(2, 3 + d, 2, 3));
            Paint::row(p, 3 + d, 2, 3, ink);
        }
        out[stateKey("small_win_min", i)] = back;
    }
}
