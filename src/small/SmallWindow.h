#pragma once

#include "skin/SkinnedWindow.h"

#include <QPointer>

class HttpClient;
class NewsView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScreen;
class QWidget;
class QWindow;
class SkinnedButton;

namespace SmallNames {
struct Panel;
}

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

// The small window frmSmall: a frameless strip kept above other windows, as high as the
// skin's left end, dressed from the current skin in browse or search mode. Controllers reach
// the controls through controls().
class SmallWindow : public SkinnedWindow {
    Q_OBJECT

public:
    SmallWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                QWidget* parent = nullptr);

    const SmallControls& controls() const { return controls_; }

    // The strip becomes as high as the skin's left end; later skins keep that height.
    void fitHeightTo(const Skin& skin);
    // Dresses the strip from a skin: pictures, colours and the layout of the mode.
    void applySkin(const Skin& skin, bool searchMode);
    // The layout of the mode, with the search panel shown in search mode only.
    void layOut(const Skin& skin, bool searchMode);
    // At the top of the screen's free area, centred across it; kept within it when the
    // screen is narrower than the strip.
    void placeAtTopOf(const QScreen& screen);
    // Within the free area of the strip's screen, where the user put it when it fits there.
    // A shown strip keeps to it whenever its width, its screen or the screen's free area
    // changes.
    void keepOnScreen();

Q_SIGNALS:
    // A link clicked in the news pane.
    void newsLinkClicked(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void watchScreen(QScreen* screen);
    void createCombos();
    void createPictures();
    // A panel with its pieces and its text box, which it returns.
    QLineEdit* createPanel(const SmallNames::Panel& names, const char* hint);
    void createNewsPaneAndEnterButton(HttpClient& http);
    void connectNeighbours();

    SmallControls controls_{};
    int heightTwips_ = 0;
    QPointer<QWindow> watchedWindow_;
    QMetaObject::Connection screenWatch_;
};
