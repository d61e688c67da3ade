/*
 * Two ready palettes, each filled in field by field on a default SkinPalette. Sea blue is glossy,
 * has no grain and writes its skin.ini colours in decimal. Amber has a light gloss, full wood
 * grain and hex colours.
 */
#include "SkinPalette.h"

#include <QStringLiteral>

SkinPalette SkinPalette::seaBlue() {
    SkinPalette p;
    p.name = QStringLiteral("海蓝");
    // Written to skin.ini as [SkinInfo] SkinIndex.
    p.skinIndex = 1;
    p.hexColours = false;

    p.back = QColor("#eaf2f9");
    p.fore = QColor("#12508a");
    p.com = QColor("#173a5e");

    p.outline = QColor("#0a355e");
    p.titleTop = QColor("#5aa6e4");
    p.titleMid = QColor("#2f84cc");
    p.titleLow = QColor("#1766ae");
    p.titleEnd = QColor("#2a7cc2");
    // Full glass step: the band jumps from titleMid straight to titleLow at the step, and the
    // white sheen is at its strongest.
    p.gloss = 1.0;
    // Zero grain skips the streak pass both in the title band and in the window edges.
    p.grain = 0.0;
    p.titleShade = QColor("#0f4a82");
    p.edgeLight = QColor("#4f9ad8");
    p.edgeMid = QColor("#2a77bd");
    p.edgeDark = QColor("#175a98");
    p.glyph = QColor("#ffffff");

    p.barTop = QColor("#e3eef8");
    p.barBottom = QColor("#c7dbee");
    p.barLine = QColor("#8fb2d3");
    // The well takes the window background, so the news strip inside it sits on the same colour.
    p.well = p.back;
    p.wellShadow = QColor("#9bbad6");
    p.wellLight = QColor("#f7fbff");
    p.engrave = QColor("#6f93b6");

    p.groove = QColor("#9fbedb");
    p.grooveLight = QColor("#ffffff");
    p.frameRadius = 4.0;

    p.fieldBorder = QColor("#7ea6cc");
    p.fieldShadow = QColor("#d5e3f0");
    p.fieldFill = QColor("#ffffff");

    p.buttonTop = QColor("#fbfdff");
    p.buttonBottom = QColor("#d2e4f4");
    p.buttonBorder = QColor("#6f9cc7");
    p.hoverTop = QColor("#ffffff");
    p.hoverBottom = QColor("#d6ecff");
    p.hoverBorder = QColor("#3b8ad3");
    p.glow = QColor("#7cc4ff");
    p.pressTop = QColor("#abc9e4");
    p.pressBottom = QColor("#cfe1f1");
    p.pressBorder = QColor("#2c649b");
    p.buttonGlyph = QColor("#24588c");
    p.buttonRadius = 3.0;

    p.closeHover = QColor("#e0503c");
    p.closePress = QColor("#a8281c");
    return p;
}

SkinPalette SkinPalette::amber() {
    SkinPalette p;
    p.name = QStringLiteral("琥珀");
    p.skinIndex = 2;
    p.hexColours = true;

    p.back = QColor("#fbf4e8");
    p.fore = QColor("#8a4f1a");
    p.com = QColor("#4b2e16");

    p.outline = QColor("#5a3514");
    p.titleTop = QColor("#e7b46b");
    p.titleMid = QColor("#d99a48");
    p.titleLow = QColor("#cc8a39");
    p.titleEnd = QColor("#c07e31");
    // Quarter glass step: the colour after the step lies a quarter of the way from titleMid to
    // titleLow. The sheen's alpha falls to 17 at the top and 4 at the step.
    p.gloss = 0.25;
    // Full-strength streaks in the title band, with alpha up to 26. The window edges get 0.6 of
    // this strength.
    p.grain = 1.0;
    p.titleShade = QColor("#84521f");
    p.edgeLight = QColor("#d9a35c");
    p.edgeMid = QColor("#bf8238");
    p.edgeDark = QColor("#9d6427");
    p.glyph = QColor("#fff6e6");

    p.barTop = QColor("#f4e6cf");
    p.barBottom = QColor("#e6d0ad");
    p.barLine = QColor("#c9a878");
    p.well = p.back;
    p.wellShadow = QColor("#cfb28a");
    p.wellLight = QColor("#fffaf2");
    p.engrave = QColor("#a67c4c");

    p.groove = QColor("#dcc3a0");
    p.grooveLight = QColor("#fffdf8");
    // Rounder frame corners than sea blue's 4.
    p.frameRadius = 5.0;

    p.fieldBorder = QColor("#bf9a6a");
    p.fieldShadow = QColor("#efe2cd");
    p.fieldFill = QColor("#ffffff");

    p.buttonTop = QColor("#fffaf1");
    p.buttonBottom = QColor("#efdcbd");
    p.buttonBorder = QColor("#b88d5a");
    p.hoverTop = QColor("#fffdf8");
    p.hoverBottom = QColor("#fbe2b4");
    p.hoverBorder = QColor("#d08a2e");
    p.glow = QColor("#f6b952");
    p.pressTop = QColor("#dcbc8c");
    p.pressBottom = QColor("#ecd6b2");
    p.pressBorder = QColor("#8e6232");
    p.buttonGlyph = QColor("#7a4a1c");
    // Rounder button corners than sea blue's 3.
    p.buttonRadius = 4.0;

    p.closeHover = QColor("#d2553a");
    p.closePress = QColor("#9c3320");
    return p;
}
