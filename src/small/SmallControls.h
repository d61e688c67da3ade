#pragma once

class NewsView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class SkinnedButton;

// The small window's controls that its controller works with, built once by SmallWindow.
struct SmallControls {
    QComboBox* categoryList;  // Combo1
    QComboBox* entryList;     // Combo2
    QComboBox* engineList;    // Combo3
    QLineEdit* categoryBox;   // TxtFenLai
    QLineEdit* entryBox;      // TxtWaZi: the chosen entry, or the search words
    QLineEdit* engineBox;     // TxtSoS
    QWidget* searchPanel;     // Picture3
    QWidget* newsStrip;       // PicSmaMsg
    NewsView* news;           // SmaWebBro
    QPushButton* enterButton; // Command1

    SkinnedButton* menu;           // ImgSmaMnua
    SkinnedButton* chooseCategory; // ImgSmaTxt1Ra
    SkinnedButton* chooseEntry;    // ImgSmaTxt2Ra
    SkinnedButton* chooseEngine;   // ImgSmaTxt3Ra
    SkinnedButton* browse;         // ImgSmaBra
    SkinnedButton* searchSwitch;   // ImgSmaJla
    SkinnedButton* backToMain;     // ImgSmaMina
    SkinnedButton* close;          // ImgSmaClosea
};
