#pragma once

#include <QColor>
#include <QString>

// Every colour of one skin, in one place. The three skin.ini colours come first; the rest
// feed the painters.
struct SkinPalette {
    QString name;            // folder name of the skin
    int skinIndex = 1;       // [SkinInfo] SkinIndex
    bool hexColours = false; // write the skin.ini colours as "&H" hexadecimal

    QColor back; // window background, news panes, drop-down hover row
    QColor fore; // frame headings
    QColor com;  // command captions, text boxes, URL list

    // Window chrome.
    QColor outline;                                // outermost line of every window
    QColor titleTop, titleMid, titleLow, titleEnd; // title band, top to bottom
    qreal gloss = 0.0;                             // 0 = matte band, 1 = full glass step
    qreal grain = 0.0;                             // strength of the wood streaks
    QColor titleShade;                             // line under the title band
    QColor edgeLight, edgeMid, edgeDark;           // window edges, outside to inside
    QColor glyph;                                  // logo and title-button glyphs

    // Bottom bar and news well.
    QColor barTop, barBottom, barLine, well, wellShadow, wellLight, engrave;

    // Etched frame lines.
    QColor groove, grooveLight;
    qreal frameRadius = 4.0;

    // Text fields.
    QColor fieldBorder, fieldShadow, fieldFill;

    // Three-state buttons.
    QColor buttonTop, buttonBottom, buttonBorder;
    QColor hoverTop, hoverBottom, hoverBorder, glow;
    QColor pressTop, pressBottom, pressBorder;
    QColor buttonGlyph;
    qreal buttonRadius = 3.0;

    // Close button hover and press.
    QColor closeHover, closePress;

    static SkinPalette seaBlue();
    static SkinPalette amber();
};
