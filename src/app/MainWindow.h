#pragma once

#include "skin/TwipRect.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QWidget>

class HttpClient;
class NewsView;
class SkinImage;
class SkinLabel;
class SkinnedButton;
class WindowSystem;
struct ButtonPressFlag;
struct Skin;

// The main window frmMain: frameless, 5925 twips wide, every control a named child drawn
// from the current skin. Clicks are reported by the controls themselves (mouse()->clicked of
// each SkinImage and SkinLabel, found by object name) and by dropDownRowClicked.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    MainWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
               QWidget* parent = nullptr);

    // Dresses and lays the window out from a loaded skin; may run again for another skin.
    void ApplyMainSkin(const Skin& skin);
    // Every button back to its normal picture; hides the drop-down panel.
    void ResetMainButtons();

    // One more row of the drop-down panel, directly below the last one.
    void AddDropDownRow();
    int dropDownRowCount() const { return int(rows_.size()); }
    SkinLabel* dropDownRow(int index) const { return rows_.at(index).label; }
    TwipRect dropDownRowPlace(int index) const { return rows_.at(index).place; }
    void setDropDownRowColor(int index, const QColor& color);
    bool DropDownShowsFiles() const { return dropDownShowsFiles_; }
    void setDropDownShowsFiles(bool files) { dropDownShowsFiles_ = files; }

    // The state machine of a skinned button, by the name of its picture control.
    SkinnedButton* button(const QString& imageName) const { return buttons_.value(imageName); }

    // The news strip WebBro inside PicMsg.
    NewsView* WebBro() const { return webBro_; }

signals:
    void dropDownRowClicked(int row);
    // A link clicked in the news strip.
    void newsLinkClicked(const QString& address);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct DropDownRow {
        SkinLabel* label;
        TwipRect place;
    };

    void createPicturesAndLabels();
    void createButtons();
    void createBoxes();
    void addDropDownRow(TwipRect place);
    void hoverDropDownRow(int row);
    void dressLabels(const Skin& skin);
    void setRowColor(SkinLabel* row, const QColor& color);

    ButtonPressFlag& buttonPress_;
    WindowSystem& windowSystem_;
    HttpClient& http_;
    NewsView* webBro_ = nullptr;
    QHash<QString, SkinnedButton*> buttons_;
    QList<DropDownRow> rows_;
    QColor rowHighlight_ = Qt::white;
    bool dropDownShowsFiles_ = false;
    bool placed_ = false;
};
