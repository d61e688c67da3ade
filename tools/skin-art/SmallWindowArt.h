#pragma once

#include "ButtonPainter.h"
#include "SkinPalette.h"

#include <QImage>
#include <QMap>
#include <QString>

// The pictures of the small window: a 50 px strip whose pieces are all full height, so
// they tile into one band. The controls sit in the top row (fields from y 4 to 23, where the
// text boxes at 90 twips lie); the news pane (window height - 295 twips) takes the lower
// row. Every piece shares the band, so the pieces join in any order.
class SmallWindowArt {
public:
    static constexpr int pictureHeight = 50;
    static constexpr int fieldTop = 4;
    static constexpr int fieldHeight = 20;

    explicit SmallWindowArt(const SkinPalette& palette);

    QMap<QString, QImage> pictures() const;

private:
    QImage piece(int width) const;
    QImage field(int width) const;
    void addEnds(QMap<QString, QImage>& out) const;
    void addMenuButton(QMap<QString, QImage>& out) const;
    void addPanel(QMap<QString, QImage>& out) const;
    void addBrowseButton(QMap<QString, QImage>& out) const;
    void addSearchSwitch(QMap<QString, QImage>& out) const;
    void addCornerButtons(QMap<QString, QImage>& out) const;

    const SkinPalette& palette;
    ButtonPainter buttons;
};
