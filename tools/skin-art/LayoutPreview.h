#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// Composes pictures of the skin's windows the program does not draw yet (small window and
// dialogs) by placing its pictures where their layouts put them (positions in twips, 15 to a
// pixel, each edge rounded), with sample texts in the boxes and captions, so the art can be
// judged. The main window is seen in the program itself (scripts/run writes a screenshot).
class LayoutPreview {
public:
    // Loads every picture of the skin folder named in its skin.ini.
    explicit LayoutPreview(const QString& skinFolder);

    QImage addDialog() const;
    QImage editDialog() const;
    QImage smallWindow(bool searchMode) const;
    // Every three-state picture side by side, enlarged.
    QImage stateSheet(int zoom) const;

private:
    QImage pic(const QString& key) const;
    QColor colour(const QString& key) const;
    int widthOf(const QString& key) const;  // in twips
    int heightOf(const QString& key) const; // in twips
    void dialogFrame(class Composer& c, int width, int height) const;
    void textRow(class Composer& c, int left, int top, int rightLeft, const QString& text) const;
    void dialogButtons(class Composer& c, int width, int top, int inset, int okState) const;

    QMap<QString, QImage> pictures;
    QMap<QString, QString> colours;
};
