/*
 * Builds the small strip window's widgets once, in its constructor, and later dresses and lays
 * them out from a skin. The constructor creates the combo boxes, then the plain and button
 * pictures, the three panels, the news pane with its Enter button, the skinned buttons and finally
 * their neighbour links. Each control it builds is recorded in controls_, which the controller
 * reads through controls(). fitHeightTo has to run before applySkin, because layOut sizes the
 * window from heightTwips_, which starts at zero. Once the window is shown, showEvent and
 * watchScreen follow its screen, so keepOnScreen runs whenever the screen or its free area
 * changes.
 */
#include "SmallWindow.h"

#include "news/NewsView.h"
#include "skin/Layout.h"
#include "skin/Skin.h"
#include "skin/SkinControls.h"
#include "skin/SmallLayout.h"
#include "skin/SmallNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

namespace N = SmallNames;

// In the order resetButtons restores them.
const SkinnedWindow::ButtonRow<SmallControls> buttonRows[] = {
    {N::imgSmaMnua, std::nullopt, SkinKey::small_win_mnu1, "主菜单", &SmallControls::menu},
    {N::imgSmaTxt1Ra, std::nullopt, SkinKey::small_win_text_right1, "选择分类",
     &SmallControls::chooseCategory},
    {N::imgSmaTxt2Ra, std::nullopt, SkinKey::small_win_text_right1, "选择网址",
     &SmallControls::chooseEntry},
    {N::imgSmaTxt3Ra, std::nullopt, SkinKey::small_win_text_right1, "选择搜索引擎",
     &SmallControls::chooseEngine},
    {N::imgSmaBra, std::nullopt, SkinKey::small_win_browse1, "浏览", &SmallControls::browse},
    {N::imgSmaJla, std::nullopt, SkinKey::small_win_comr1, "打开搜索",
     &SmallControls::searchSwitch},
    {N::imgSmaClosea, std::nullopt, SkinKey::small_win_close1, "关闭", &SmallControls::close},
    {N::imgSmaMina, std::nullopt, SkinKey::small_win_min1, "返回主窗体",
     &SmallControls::backToMain},
};

// Plain pictures and drag strips from back to front; the buttons lie above them.
constexpr ControlName endsAndStrips[] = {N::imgSmaLa, N::imgSmaMa, N::imgSmaRa, N::imgSmaTopa,
                                         N::imgSmaBottona};
// Created after endsAndStrips, so in Qt's sibling stacking these pictures lie above the ends and
// strips.
constexpr ControlName buttonsBackToFront[] = {N::imgSmaMnua, N::imgSmaBra, N::imgSmaJla,
                                              N::imgSmaClosea, N::imgSmaMina};
// connectNeighbours turns each of these into a drag handle by looking it up by name. N::image1 can
// be found only because createPanel builds it inside the search panel before connectNeighbours
// runs.
constexpr ControlName dragHandles[] = {N::imgSmaLa,   N::imgSmaMa,      N::imgSmaRa,
                                       N::imgSmaTopa, N::imgSmaBottona, N::image1};

// The three panels from left to right, with the members of SmallControls that hold their
// combo box and text box.
struct PanelRow {
    // Compared by address in createPanel to tell the entry and search panels apart, so it must
    // refer to one of the N panel objects themselves.
    const N::Panel& names;
    const char* hint;
    // A pointer to member: createCombos stores each new combo into controls_ through it, as in
    // controls_.*row.list.
    QComboBox* SmallControls::*list;
    // The constructor stores the text box that createPanel returns through this member pointer.
    QLineEdit* SmallControls::*box;
};

// createCombos and the constructor both walk this array, so panels and combos are created in this
// left-to-right order.
const PanelRow panels[] = {
    {N::categoryPanel, "选择分类", &SmallControls::categoryList, &SmallControls::categoryBox},
    {N::entryPanel, "选择网址", &SmallControls::entryList, &SmallControls::entryBox},
    {N::searchPanel, "选择搜索引擎", &SmallControls::engineList, &SmallControls::engineBox},
};

// Below the strip's visible height.
constexpr TwipRect enterButtonPlace{0, 2000, 1215, 375};

// The captions and hints are UTF-8 byte literals, and this turns them into QStrings.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// Creation order sets stacking, because later Qt siblings lie above earlier ones. controls_ starts
// value-initialized, so every control pointer is null until its create step has run.
SmallWindow::SmallWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                         QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, {}, 0, 0, parent) {
    setObjectName(N::frmSmall);
    // A tool window: in no task bar or window switcher, above other windows whatever the
    // on-top setting says.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Still a window of its own: with the main window hidden, closing the about box must not
    // end the program.
    setAttribute(Qt::WA_QuitOnClose);
    // Created first, the combos lie beneath every widget built after them. Their lists are reached
    // through showPopup from the chooser buttons.
    createCombos();
    createPictures();
    for (const PanelRow& row : panels)
        controls_.*row.box = createPanel(row.names, row.hint);
    createNewsPaneAndEnterButton(http);
    // The last field of each row names the SmallControls member that is filled with the button
    // built for that row.
    createButtons(buttonRows, controls_);
    // Must come last: it dereferences the button members that createButtons has just filled.
    connectNeighbours();
}

void SmallWindow::createCombos() {
    for (const PanelRow& row : panels) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(row.names.list);
        // Mouse events that the combo does not accept stay with it instead of reaching the window
        // beneath.
        combo->setAttribute(Qt::WA_NoMousePropagation);
        controls_.*row.list = combo;
    }
}

// The order of the two loops gives the stacking: ends and strips at the back, the button pictures
// above them.
void SmallWindow::createPictures() {
    for (const ControlName name : endsAndStrips)
        addImage(name);
    for (const ControlName name : buttonsBackToFront)
        addImage(name);
}

QLineEdit* SmallWindow::createPanel(const SmallNames::Panel& names, const char* hint) {
    auto* panel = new QWidget(this);
    panel->setObjectName(names.panel);
    // Every piece carries the panel's hint as its tooltip, so hovering anywhere on the panel names
    // what it chooses.
    const auto piece = [&](ControlName name) {
        auto* image = new SkinImage(panel);
        image->setObjectName(name);
        image->setToolTip(text(hint));
        return image;
    };
    // Moving over the left or middle piece sends the buttons back to their resting pictures. The
    // arrow piece made below is not connected to this.
    for (SkinImage* plain : {piece(names.left), piece(names.middle)})
        connect(plain->mouse(), &MouseReport::moved, this, &SmallWindow::resetButtons);
    piece(names.arrow);

    auto* box = new QLineEdit(panel);
    box->setObjectName(names.textBox);
    box->setFrame(false);
    // Only the entry box takes typed search words.
    box->setReadOnly(&names != &N::entryPanel);
    box->setAttribute(Qt::WA_NoMousePropagation);
    // A transparent base lets the skin's panel picture show behind the text.
    setColor(box, QPalette::Base, Qt::transparent);
    // The search panel is kept so that layOut can show and hide it. Its handle image1 is created
    // after the text box, so it lies above it.
    if (&names == &N::searchPanel) {
        controls_.searchPanel = panel;
        auto* handle = new SkinImage(panel);
        handle->setObjectName(N::image1);
    }
    return box;
}

void SmallWindow::createNewsPaneAndEnterButton(HttpClient& http) {
    const NewsPane news =
        NewsPane::create(this, N::picSmaMsg, N::smaWebBro, http,
                         [this](const QString& address) { Q_EMIT newsLinkClicked(address); });
    controls_.newsStrip = news.strip;
    controls_.news = news.view;

    auto* enter = new QPushButton(text("确定"), this);
    enter->setObjectName(N::command1);
    // Placed below the strip's height, so it is never seen but can still act as the Enter-key
    // button.
    enter->setGeometry(enterButtonPlace.toPixels());
    controls_.enterButton = enter;
    // Command1 is the strip's Enter-key button: typed words are searched with Enter.
    makeEnterKeyButton(enter);
}

void SmallWindow::connectNeighbours() {
    for (const ControlName name : dragHandles)
        makeDragHandle(control<SkinImage>(name));
    SmallControls& c = controls_;
    // close and backToMain are partnered both ways. The search switch, entry chooser and browse
    // buttons form a one-way chain.
    c.close->setPartner(c.backToMain);
    c.backToMain->setPartner(c.close);
    c.searchSwitch->setPartner(c.browse);
    c.chooseEntry->setPartner(c.browse);
    c.browse->setPartner(c.searchSwitch);
    // The browse button's second neighbour: the search panel's arrow.
    connect(c.browse->picture()->mouse(), &MouseReport::moved, this,
            [this] { controls_.chooseEngine->show(SkinnedButton::Normal); });
}

void SmallWindow::fitHeightTo(const Skin& skin) {
    // Only the host's load calls this, so a skin applied later keeps the height taken from the
    // first skin.
    heightTwips_ = skin.images.twips(SkinKey::small_win_left).height();
}

void SmallWindow::applySkin(const Skin& skin, bool searchMode) {
    // Without autofill the Window palette colour set on the next line would not be painted.
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    NewsPane{controls_.newsStrip, controls_.news}.dress(skin.backcolor);
    for (QWidget* box : std::initializer_list<QWidget*>{controls_.categoryBox, controls_.entryBox,
                                                        controls_.engineBox, controls_.categoryList,
                                                        controls_.entryList, controls_.engineList})
        setColor(box, QPalette::Text, skin.comcolor);
    dressButtonsAndCaptions(skin);
    // The browse button has no pressed picture of its own: it shows its normal one.
    const QPixmap& browse = skin.images[SkinKey::small_win_browse1];
    // The family holds three pictures, and the third, the pressed one, reuses the normal picture.
    controls_.browse->setFamily({browse, skin.images[SkinKey::small_win_browse2], browse});
    // Laid out last, once the pictures it measures have been set.
    layOut(skin, searchMode);
}

void SmallWindow::layOut(const Skin& skin, bool searchMode) {
    // Search mode uses the coml pictures and browse mode the comr ones. States 1 to 3 give the
    // three pictures of the family.
    const SkinKey switchPictures = searchMode ? SkinKey::small_win_coml1 : SkinKey::small_win_comr1;
    controls_.searchSwitch->setFamily({skin.images[SkinKeys::state(switchPictures, 1)],
                                       skin.images[SkinKeys::state(switchPictures, 2)],
                                       skin.images[SkinKeys::state(switchPictures, 3)]});
    // Both the layout and the window width depend on the mode, because the search panel takes room
    // only in search mode.
    const Layout layout = SmallLayout::of(skin.images.sizes(), heightTwips_, searchMode);
    applyLayout(layout, skin.images);
    setFixedSize(TwipRect::toPixels(SmallLayout::width(layout)), TwipRect::toPixels(heightTwips_));
    controls_.searchPanel->setVisible(searchMode);
    controls_.searchPanel->setEnabled(searchMode);
    controls_.engineList->setVisible(searchMode);
    resetButtons();
    // Before the first show, placeAtTopOf chooses the position. After it, a mode switch that
    // widens the strip can push it past the screen edge.
    if (isVisible())
        keepOnScreen();
}

void SmallWindow::placeAtTopOf(const QScreen& screen) {
    const QRect free = screen.availableGeometry();
    // Centred across the free area, but never left of it. On a free area 1920 wide the x offset
    // for an 800-wide strip is (1920−800)/2 = 560, while for a 2000-wide strip it is max(0, −40) =
    // 0.
    move(free.left() + std::max(0, (free.width() - width()) / 2), free.top());
}

void SmallWindow::keepOnScreen() {
    // screen() can be null, for example before the native window exists, and then nothing moves.
    if (const QScreen* current = screen())
        move(ScreenFit::within(current->availableGeometry(), geometry()));
}

void SmallWindow::showEvent(QShowEvent* event) {
    SkinnedWindow::showEvent(event);
    QWindow* handle = windowHandle();
    // The native window exists only once shown and can be replaced, and the QPointer turns null if
    // it is destroyed. Comparing handles connects screenChanged once for each handle.
    if (handle && handle != watchedWindow_) {
        watchedWindow_ = handle;
        connect(handle, &QWindow::screenChanged, this, &SmallWindow::watchScreen);
        // Starts watching the current screen at once, since screenChanged only reports later
        // moves.
        watchScreen(handle->screen());
    }
}

void SmallWindow::watchScreen(QScreen* screen) {
    // Drops the watch on the previous screen so that only the current screen's free area drives
    // keepOnScreen.
    disconnect(screenWatch_);
    if (screen)
        screenWatch_ =
            connect(screen, &QScreen::availableGeometryChanged, this, &SmallWindow::keepOnScreen);
    // Refits straight away, because the new screen's free area may not hold the strip where it
    // stands.
    keepOnScreen();
}
