#include "SmallWindow.h"

#include "news/NewsView.h"
#include "skin/MouseReport.h"
#include "skin/ScreenFit.h"
#include "skin/Skin.h"
#include "skin/SkinImage.h"
#include "skin/SkinnedButton.h"
#include "skin/SmallLayout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// In the order resetButtons restores them.
const SkinnedWindow::ButtonRow buttonRows[] = {
    {"ImgSmaMnua", nullptr, SkinKey::small_win_mnu1, "主菜单"},
    {"ImgSmaTxt1Ra", nullptr, SkinKey::small_win_text_right1, "选择分类"},
    {"ImgSmaTxt2Ra", nullptr, SkinKey::small_win_text_right1, "选择网址"},
    {"ImgSmaTxt3Ra", nullptr, SkinKey::small_win_text_right1, "选择搜索引擎"},
    {"ImgSmaBra", nullptr, SkinKey::small_win_browse1, "浏览"},
    {"ImgSmaJla", nullptr, SkinKey::small_win_comr1, "打开搜索"},
    {"ImgSmaClosea", nullptr, SkinKey::small_win_close1, "关闭"},
    {"ImgSmaMina", nullptr, SkinKey::small_win_min1, "返回主窗体"},
};

// Plain pictures and drag strips from back to front; the buttons lie above them.
constexpr const char* endsAndStrips[] = {"ImgSmaLa", "ImgSmaMa", "ImgSmaRa", "ImgSmaTopa",
                                         "ImgSmaBottona"};
constexpr const char* buttonsBackToFront[] = {"ImgSmaMnua", "ImgSmaBra", "ImgSmaJla",
                                              "ImgSmaClosea", "ImgSmaMina"};
constexpr const char* dragHandles[] = {"ImgSmaLa",   "ImgSmaMa",      "ImgSmaRa",
                                       "ImgSmaTopa", "ImgSmaBottona", "Image1"};

// Below the strip's visible height.
constexpr TwipRect enterButtonPlace{0, 2000, 1215, 375};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

SmallWindow::SmallWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                         QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, buttonRows, {}, 0, 0, parent) {
    setObjectName(QStringLiteral("frmSmall"));
    // A tool window: in no task bar or window switcher, above other windows whatever the
    // on-top setting says.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Still a window of its own: with the main window hidden, closing the about box must not
    // end the program.
    setAttribute(Qt::WA_QuitOnClose);
    createCombos();
    createPictures();
    createPanel(1, "选择分类");
    createPanel(2, "选择网址");
    createPanel(3, "选择搜索引擎");
    createNewsPaneAndEnterButton(http);
    createButtons();
    connectNeighbours();
    collectControls();
}

void SmallWindow::createCombos() {
    for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void SmallWindow::createPictures() {
    for (const char* name : endsAndStrips)
        addImage(QString::fromLatin1(name));
    for (const char* name : buttonsBackToFront)
        addImage(QString::fromLatin1(name));
}

void SmallWindow::createPanel(int number, const char* hint) {
    const QString n = QString::number(number);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture") + n);
    const auto piece = [&](const char* role) {
        auto* image = new SkinImage(panel);
        image->setObjectName(QStringLiteral("ImgSmaTxt") + n + QLatin1String(role));
        image->setToolTip(text(hint));
        return image;
    };
    for (SkinImage* plain : {piece("La"), piece("Ma")})
        connect(plain->mouse(), &MouseReport::moved, this, &SmallWindow::resetButtons);
    piece("Ra");

    static constexpr const char* boxNames[] = {"TxtFenLai", "TxtWaZi", "TxtSoS"};
    auto* box = new QLineEdit(panel);
    box->setObjectName(QString::fromLatin1(boxNames[number - 1]));
    box->setFrame(false);
    box->setReadOnly(number != 2);
    box->setAttribute(Qt::WA_NoMousePropagation);
    setColor(box, QPalette::Base, Qt::transparent);
    if (number == 3) {
        auto* handle = new SkinImage(panel);
        handle->setObjectName(QStringLiteral("Image1"));
    }
}

void SmallWindow::createNewsPaneAndEnterButton(HttpClient& http) {
    auto* pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("PicSmaMsg"));
    pane->setAutoFillBackground(true);
    pane->setAttribute(Qt::WA_NoMousePropagation);
    controls_.newsStrip = pane;
    controls_.news = new NewsView(
        http, [this](const QString& address) { Q_EMIT newsLinkClicked(address); }, pane);
    controls_.news->setObjectName(QStringLiteral("SmaWebBro"));

    auto* enter = new QPushButton(text("确定"), this);
    enter->setObjectName(QStringLiteral("Command1"));
    enter->setGeometry(enterButtonPlace.toPixels());
    controls_.enterButton = enter;
    // Command1 is the strip's Enter-key button: typed words are searched with Enter.
    makeEnterKeyButton(enter);
}

void SmallWindow::connectNeighbours() {
    for (const char* name : dragHandles)
        makeDragHandle(findChild<SkinImage*>(QString::fromLatin1(name)));
    SkinnedButton* close = button(QStringLiteral("ImgSmaClosea"));
    SkinnedButton* back = button(QStringLiteral("ImgSmaMina"));
    SkinnedButton* browse = button(QStringLiteral("ImgSmaBra"));
    SkinnedButton* searchSwitch = button(QStringLiteral("ImgSmaJla"));
    close->setPartner(back);
    back->setPartner(close);
    searchSwitch->setPartner(browse);
    button(QStringLiteral("ImgSmaTxt2Ra"))->setPartner(browse);
    browse->setPartner(searchSwitch);
    // The browse button's second neighbour: the search panel's arrow.
    connect(browse->picture()->mouse(), &MouseReport::moved, this,
            [this] { button(QStringLiteral("ImgSmaTxt3Ra"))->show(SkinnedButton::Normal); });
}

void SmallWindow::collectControls() {
    controls_.categoryList = findChild<QComboBox*>(QStringLiteral("Combo1"));
    controls_.entryList = findChild<QComboBox*>(QStringLiteral("Combo2"));
    controls_.engineList = findChild<QComboBox*>(QStringLiteral("Combo3"));
    controls_.categoryBox = findChild<QLineEdit*>(QStringLiteral("TxtFenLai"));
    controls_.entryBox = findChild<QLineEdit*>(QStringLiteral("TxtWaZi"));
    controls_.engineBox = findChild<QLineEdit*>(QStringLiteral("TxtSoS"));
    controls_.searchPanel = findChild<QWidget*>(QStringLiteral("Picture3"));
    controls_.menu = button(QStringLiteral("ImgSmaMnua"));
    controls_.chooseCategory = button(QStringLiteral("ImgSmaTxt1Ra"));
    controls_.chooseEntry = button(QStringLiteral("ImgSmaTxt2Ra"));
    controls_.chooseEngine = button(QStringLiteral("ImgSmaTxt3Ra"));
    controls_.browse = button(QStringLiteral("ImgSmaBra"));
    controls_.searchSwitch = button(QStringLiteral("ImgSmaJla"));
    controls_.backToMain = button(QStringLiteral("ImgSmaMina"));
    controls_.close = button(QStringLiteral("ImgSmaClosea"));
}

void SmallWindow::fitHeightTo(const Skin& skin) {
    heightTwips_ = skin.images.twips(SkinKey::small_win_left).height();
}

void SmallWindow::applySkin(const Skin& skin, bool searchMode) {
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    setColor(controls_.newsStrip, QPalette::Window, skin.backcolor);
    for (QWidget* box : std::initializer_list<QWidget*>{controls_.categoryBox, controls_.entryBox,
                                                        controls_.engineBox, controls_.categoryList,
                                                        controls_.entryList, controls_.engineList})
        setColor(box, QPalette::Text, skin.comcolor);
    dressButtonsAndCaptions(skin);
    // The browse button has no pressed picture of its own: it shows its normal one.
    const QPixmap& browse = skin.images[SkinKey::small_win_browse1];
    controls_.browse->setFamily({browse, skin.images[SkinKey::small_win_browse2], browse});
    layOut(skin, searchMode);
}

void SmallWindow::layOut(const Skin& skin, bool searchMode) {
    const SkinKey switchPictures = searchMode ? SkinKey::small_win_coml1 : SkinKey::small_win_comr1;
    controls_.searchSwitch->setFamily({skin.images[SkinKeys::state(switchPictures, 1)],
                                       skin.images[SkinKeys::state(switchPictures, 2)],
                                       skin.images[SkinKeys::state(switchPictures, 3)]});
    const Layout layout = SmallLayout::of(skin.images.sizes(), heightTwips_, searchMode);
    applyLayout(layout, skin.images);
    setFixedSize(TwipRect::toPixels(SmallLayout::width(layout)), TwipRect::toPixels(heightTwips_));
    controls_.searchPanel->setVisible(searchMode);
    controls_.searchPanel->setEnabled(searchMode);
    controls_.engineList->setVisible(searchMode);
    resetButtons();
    if (isVisible())
        keepOnScreen();
}

void SmallWindow::placeAtTopOf(const QScreen& screen) {
    const QRect free = screen.availableGeometry();
    move(free.left() + std::max(0, (free.width() - width()) / 2), free.top());
}

void SmallWindow::keepOnScreen() {
    if (const QScreen* current = screen())
        move(ScreenFit::within(current->availableGeometry(), geometry()));
}

void SmallWindow::showEvent(QShowEvent* event) {
    SkinnedWindow::showEvent(event);
    QWindow* handle = windowHandle();
    if (handle && handle != watchedWindow_) {
        watchedWindow_ = handle;
        connect(handle, &QWindow::screenChanged, this, &SmallWindow::watchScreen);
        watchScreen(handle->screen());
    }
}

void SmallWindow::watchScreen(QScreen* screen) {
    disconnect(screenWatch_);
    if (screen)
        screenWatch_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &SmallWindow::keepOnScreen);
    keepOnScreen();
}
