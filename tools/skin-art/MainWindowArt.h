#pragma once

#include "ButtonPainter.h"
#include "SkinPalette.h"

#include <QImage>
#include <QMap>
#include <QString>

// The pictures of the main window and the quick-save dialog. Sizes follow the fixed
// offsets of the window layouts (15 twips = 1 px): a 395 x 363 window, the bottom bar's
// middle exactly under the news strip (1380 to 5865 twips), frames that clear their
// buttons, a command row as wide as the address box.
class MainWindowArt {
public:
    static constexpr int titleHeight = 26;
    static constexpr int edgeWidth = 4;
    static constexpr int barHeight = 24;
    static constexpr int barLeftWidth = 92; // 1380 twips: the news strip starts right after it
    static constexpr int capeSize = 9;
    static constexpr int lineWidth = 2;
    static constexpr int fieldHeight = 22;
    static constexpr int buttonHeight = 24;
    static constexpr int narrowButtonWidth = 62;
    static constexpr int wideButtonWidth = 68;

    explicit MainWindowArt(const SkinPalette& palette);

    // Every picture, keyed by its skin.ini key.
    QMap<QString, QImage> pictures() const;

private:
    void addTitle(QMap<QString, QImage>& out) const;
    void addEdges(QMap<QString, QImage>& out) const;
    void addBottomBar(QMap<QString, QImage>& out) const;
    void addTitleButtons(QMap<QString, QImage>& out) const;
    void addCommandButtons(QMap<QString, QImage>& out) const;
    void addFrame(QMap<QString, QImage>& out) const;
    void addTextBoxes(QMap<QString, QImage>& out) const;

    void edgeColumns(QPainter& painter, int x, int top, int height, bool leftSide) const;
    void barSurface(QPainter& painter, const QRect& rect) const;
    QImage bar(int width, int wellStart) const;
    QImage field(int width) const;
    QImage etchedBox() const;

    const SkinPalette& palette;
    ButtonPainter buttons;
};
