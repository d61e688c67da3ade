#pragma once

#include "find/FindIndex.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QTreeWidget;
struct Skin;

// The find box's controls.
struct FindBoxControls {
    QLineEdit* typed;     // TxtFind
    QTreeWidget* results; // ListFind
    QLabel* note;         // LabFindNote: the library files left out
};

// The find box: a frameless window in the skin's pictures, colours and font, the typed words
// over the entries they find, best first. Up and Down choose an entry, Enter asks to open it,
// Alt+Enter to show it in its library file, Escape closes the box.
class FindBox : public QWidget {
    Q_OBJECT

public:
    explicit FindBox(QWidget* parent = nullptr);

    const FindBoxControls& controls() const { return controls_; }

    // The skin's title and text box pictures, its colours and the URL list's font.
    void dress(const Skin& skin);
    // Lists the entries found, the first one chosen.
    void showAnswer(const FindAnswer& answer);
    // Names the library files that could not be read, once each; nothing for none.
    void showLeftOut(const QStringList& fileNames);
    // The chosen entry, if any.
    std::optional<FindResult> chosen() const;
    // Over the upper part of a window taller than the box, else under it (over it when the
    // screen has no room below), inside the window's screen.
    void placeBy(const QWidget& opener);

Q_SIGNALS:
    void typedChanged(const QString& typed);
    void openChosen();
    void showChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(int row);
    QRect titleStrip() const;
    QRect typedField() const;

    FindBoxControls controls_{};
    QList<FindResult> results_;
    QColor border_;
    QPixmap titleLeft_, titleMiddle_, titleRight_;
    QPixmap fieldLeft_, fieldMiddle_, fieldRight_;
};
