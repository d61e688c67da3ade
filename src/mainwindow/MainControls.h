#pragma once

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
