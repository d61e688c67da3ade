#pragma once

#include "skin/SkinnedWindow.h"

#include <QColor>
#include <QList>

class HttpClient;
class NewsView;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;
class SkinImage;
class SkinLabel;
class SkinnedButton;

// The main window's controls that controllers work with, built once by MainWindow.
struct MainControls {
    QLineEdit* libraryFileBox;   // TxtFile
    QLineEdit* categoryBox;      // TxtFL
    QLineEdit* addressBox;       // TxtWZ
    QListView* urlList;          // List2
    QWidget* newsStrip;          // PicMsg
    NewsView* news;              // WebBro
    SkinLabel* statusLine;       // LabMsg
    QPushButton* enterButton;    // Command1
    QWidget* dropDownPanel;      // PicMnu1
    SkinImage* libraryFileStart; // ImgFrmTxtL1
    SkinImage* categoryStart;    // ImgFrmTxtL2

    SkinnedButton* close;             // ImgTitleClose
    SkinnedButton* titleSmallWindow;  // ImgTitleMin
    SkinnedButton* chooseLibraryFile; // ImgFrmTxtR1
    SkinnedButton* chooseCategory;    // ImgFrmTxtR2
    SkinnedButton* addLibraryFile;    // ImgFra1ComAdd
    SkinnedButton* deleteLibraryFile; // ImgFra1ComDel
    SkinnedButton* addCategory;       // ImgFra2ComAdd
    SkinnedButton* deleteCategory;    // ImgFra2ComDel
    SkinnedButton* renameCategory;    // ImgFra2ComName
    SkinnedButton* browse;            // ImgComBar
    SkinnedButton* saveMenu;          // ImgComSave
    SkinnedButton* optionsMenu;       // ImgComOpt
    SkinnedButton* skinMenu;          // ImgComSkin
    SkinnedButton* smallWindow;       // ImgComMin
};

// The main window frmMain: 5925 twips wide, every control a named child drawn from the
// current skin. Controllers reach the controls through controls(); clicks are reported by
// the controls themselves and by dropDownRowClicked.
class MainWindow : public SkinnedWindow {
    Q_OBJECT

public:
    MainWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
               QWidget* parent = nullptr);

    const MainControls& controls() const { return controls_; }

    // Dresses and lays the window out from a loaded skin; may run again for another skin.
    void applySkin(const Skin& skin);
    // Every button back to its normal picture; hides the drop-down panel.
    void resetButtons() override;

    // One more row of the drop-down panel, directly below the last one.
    void addDropDownRow();
    int dropDownRowCount() const { return int(rows_.size()); }
    SkinLabel* dropDownRow(int index) const { return rows_.at(index).label; }
    TwipRect dropDownRowPlace(int index) const { return rows_.at(index).place; }
    void setDropDownRowColor(int index, const QColor& color);
    bool dropDownShowsFiles() const { return dropDownShowsFiles_; }
    void setDropDownShowsFiles(bool files) { dropDownShowsFiles_ = files; }

Q_SIGNALS:
    void dropDownRowClicked(int row);
    // A link clicked in the news strip.
    void newsLinkClicked(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct DropDownRow {
        SkinLabel* label;
        TwipRect place;
    };

    void createPicturesAndLabels();
    void createBoxes(HttpClient& http);
    void appendDropDownRow(TwipRect place);
    void hoverDropDownRow(int row);
    void setRowColor(SkinLabel* row, const QColor& color);

    MainControls controls_{};
    QList<DropDownRow> rows_;
    QColor rowHighlight_ = Qt::white;
    bool dropDownShowsFiles_ = false;
    bool placed_ = false;
};
