/*
 * Builds every child of the main window from fixed tables and keeps the ones controllers need in
 * MainControls, so controls() is complete once the constructor returns. Pictures and labels are
 * made first, back to front; the skinned buttons are made next, then the boxes, URL list, news
 * pane, Enter button and hidden drop-down panel, which lie above the pictures because they are
 * made later. applySkin recolours and lays the whole window out and can run again for each new
 * skin. The drop-down keeps its rows in rows_ with their twip places, and the first row's place is
 * the pattern for every later one.
 */
#include "MainWindow.h"

#include "news/NewsView.h"
#include "skin/MainLayout.h"
#include "skin/MainNames.h"
#include "skin/Skin.h"
#include "skin/SkinControls.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {

namespace N = MainNames;

// Pictures and labels from front to back, with the member of MainControls that holds the few
// the controllers use; the text boxes, lists and panels lie above all.
struct Layer {
    // A name starting with "Lab" makes a label; any other name makes a picture.
    ControlName name;
    // Left null for the controls no controller reads; an entry sets at most one of the two
    // members.
    SkinImage* MainControls::*picture = nullptr;
    SkinLabel* MainControls::*label = nullptr;
};

// Walked from the end, so the last entry is created first and lies at the back, and each earlier
// entry stacks above the ones after it.
constexpr Layer frontToBack[] = {
    {N::imgBottonLeft},
    {N::labMsg, nullptr, &MainControls::statusLine},
    {N::labComMin},
    {N::labComSkin},
    {N::labComOpt},
    {N::labComSave},
    {N::labComBar},
    {N::labFra2ComName},
    {N::labFra2ComDel},
    {N::labFra2ComAdd},
    {N::labFra1ComDel},
    {N::labFra1ComAdd},
    {N::labFra2Head},
    {N::labFra1Head},
    {N::imgFrmLO3},
    {N::imgFrmLL3},
    {N::imgFrmLB3},
    {N::imgFrmBL3},
    {N::imgFrmRO3},
    {N::imgFrmRL3},
    {N::imgFrmRB3},
    {N::imgFrmOL3},
    {N::imgComMin},
    {N::imgComSkin},
    {N::imgComOpt},
    {N::imgComSave},
    {N::imgComBar},
    {N::imgTextR},
    {N::imgTextM},
    {N::imgTextL},
    {N::imgFrmTxtL2, &MainControls::categoryStart},
    {N::imgFrmTxtM2},
    {N::imgFrmTxtR2},
    {N::imgFra2ComName},
    {N::imgFra2ComDel},
    {N::imgFra2ComAdd},
    {N::imgFra1ComDel},
    {N::imgFra1ComAdd},
    {N::imgFrmTxtR1},
    {N::imgFrmTxtM1},
    {N::imgFrmTxtL1, &MainControls::libraryFileStart},
    {N::imgFrmOL2},
    {N::imgFrmRB2},
    {N::imgFrmRL2},
    {N::imgFrmRO2},
    {N::imgFrmBL2},
    {N::imgFrmLB2},
    {N::imgFrmLL2},
    {N::imgFrmLO2},
    {N::imgFrmOL1},
    {N::imgFrmRB1},
    {N::imgFrmRL1},
    {N::imgFrmRO1},
    {N::imgFrmBL1},
    {N::imgFrmLB1},
    {N::imgFrmLL1},
    {N::imgFrmLO1},
    {N::imgTitleMin},
    {N::imgTitleClose},
    {N::imgBottonRight},
    {N::imgBottonMain},
    {N::imgWindowsRight},
    {N::imgWindowsLeft},
    {N::imgTitleMain},
    {N::imgTitleRight},
    {N::imgTitleLeft},
};

// These four pictures get stretching turned on in createPicturesAndLabels.
constexpr ControlName stretchedFromStart[] = {N::imgTitleMain, N::imgBottonMain, N::imgWindowsLeft,
                                              N::imgWindowsRight};

// The three title pictures become drag handles, so the window moves by its title bar.
constexpr ControlName titleBar[] = {N::imgTitleLeft, N::imgTitleMain, N::imgTitleRight};

// In the order resetButtons restores them.
const SkinnedWindow::ButtonRow<MainControls> buttonRows[] = {
    {N::imgTitleClose, std::nullopt, SkinKey::win_close1, "关闭", &MainControls::close},
    {N::imgTitleMin, std::nullopt, SkinKey::win_min1, "切换到小窗口",
     &MainControls::titleSmallWindow},
    {N::imgFra1ComAdd, N::labFra1ComAdd, SkinKey::win_button1, "增加网址文件",
     &MainControls::addLibraryFile},
    {N::imgFra1ComDel, N::labFra1ComDel, SkinKey::win_button1, "删除网址文件",
     &MainControls::deleteLibraryFile},
    {N::imgFra2ComAdd, N::labFra2ComAdd, SkinKey::win_button1, "增加网址分类",
     &MainControls::addCategory},
    {N::imgFra2ComDel, N::labFra2ComDel, SkinKey::win_button1, "删除网址分类",
     &MainControls::deleteCategory},
    {N::imgFra2ComName, N::labFra2ComName, SkinKey::win_button1, "重命名网址分类",
     &MainControls::renameCategory},
    {N::imgFrmTxtR1, std::nullopt, SkinKey::win_text_right1, "选择保存网址的文件",
     &MainControls::chooseLibraryFile},
    {N::imgFrmTxtR2, std::nullopt, SkinKey::win_text_right1, "选择网址分类",
     &MainControls::chooseCategory},
    {N::imgComBar, N::labComBar, SkinKey::win_button1, "游览网址", &MainControls::browse},
    {N::imgComSave, N::labComSave, SkinKey::win_buttons1, "增加网址", &MainControls::saveMenu},
    {N::imgComOpt, N::labComOpt, SkinKey::win_buttons1, "设置选项", &MainControls::optionsMenu},
    {N::imgComSkin, N::labComSkin, SkinKey::win_buttons1, "更换软件皮肤", &MainControls::skinMenu},
    {N::imgComMin, N::labComMin, SkinKey::win_button1, "切换到小窗口", &MainControls::smallWindow},
};

// Hints of pictures that are not buttons.
const std::pair<ControlName, const char*> pictureHints[] = {
    {N::imgFrmTxtL1, "选择保存网址的文件"},
    {N::imgFrmTxtM1, "选择保存网址的文件"},
    {N::imgFrmTxtL2, "选择网址分类"},
    {N::imgFrmTxtM2, "选择网址分类"},
    {N::imgTextM, "网址内容"},
    {N::imgTextR, "网址内容"},
};

using Ink = SkinnedWindow::Ink;

const SkinnedWindow::CaptionRow captionRows[] = {
    {N::labFra1Head, "选择文件:", Ink::Fore},
    {N::labFra2Head, "选择分类:", Ink::Fore},
    {N::labFra1ComAdd, "增加", Ink::Com},
    {N::labFra1ComDel, "删除", Ink::Com},
    {N::labFra2ComAdd, "增加", Ink::Com},
    {N::labFra2ComDel, "删除", Ink::Com},
    {N::labFra2ComName, "重名", Ink::Com},
    {N::labComBar, "浏览", Ink::Com},
    {N::labComSave, "操作", Ink::Com},
    {N::labComOpt, "设置", Ink::Com},
    {N::labComSkin, "换肤", Ink::Com},
    {N::labComMin, "小窗口", Ink::Com},
    {N::labMsg, "欢迎使用Vanelink软件-感谢您对Vanelink的支持!", Ink::Com},
};

// The tables hold UTF-8 literals, so the Chinese captions and hints must be decoded as UTF-8
// before they are shown.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Only the first drop-down row uses this place; addDropDownRow stacks each later row by this
// height, so row 2 starts at top 2 × 195 = 390 twips.
constexpr TwipRect firstRowPlace{0, 0, 1455, 195};
// Below the visible height until a panel button opens it.
constexpr TwipRect closedPanelPlace{0, 6000, 1455, 195};

} // namespace

MainWindow::MainWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                       QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, captionRows, MainLayout::windowWidth,
                    MainLayout::windowHeight, parent) {
    // The pictures and labels exist before the buttons, and the boxes come last, so the boxes
    // stack above everything made here.
    setObjectName(N::frmMain);
    createPicturesAndLabels();
    createButtons(buttonRows, controls_);
    // The pairing is set in both directions, one call for each button.
    controls_.close->setPartner(controls_.titleSmallWindow);
    controls_.titleSmallWindow->setPartner(controls_.close);
    createBoxes(http);
}

void MainWindow::createPicturesAndLabels() {
    // Reverse walk over the table, as the comment on frontToBack describes.
    for (auto it = std::rbegin(frontToBack); it != std::rend(frontToBack); ++it) {
        if (it->name.view().startsWith(QLatin1StringView("Lab"))) {
            SkinLabel* label = addLabel(it->name);
            if (it->label)
                controls_.*it->label = label;
        } else {
            // The member pointer stores the picture in controls_ only for entries that name one.
            SkinImage* picture = addImage(it->name);
            if (it->picture)
                controls_.*it->picture = picture;
        }
    }
    // Its text starts clear of the bottom bar's left piece that covers its first twips.
    controls_.statusLine->setIndent(TwipRect::toPixels(MainLayout::statusLineOverlap));
    // Turns stretching on for the title middle, bottom middle and both side pieces.
    for (const ControlName name : stretchedFromStart)
        control<SkinImage>(name)->setStretch(true);
    // Tool tips for the pictures that are not buttons, such as the left and middle parts of the
    // text frames.
    for (const auto& [name, hint] : pictureHints)
        control<SkinImage>(name)->setToolTip(text(hint));
    for (const ControlName name : titleBar)
        makeDragHandle(control<SkinImage>(name));
}

void MainWindow::createBoxes(HttpClient& http) {
    // Each box is frameless with a transparent base, so the skin pictures behind it stay visible;
    // only the address box takes typing, while the file and category boxes are filled from the
    // drop-down.
    const auto lineEdit = [this](ControlName name, bool readOnly) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setFrame(false);
        box->setReadOnly(readOnly);
        setColor(box, QPalette::Base, Qt::transparent);
        return box;
    };
    controls_.libraryFileBox = lineEdit(N::txtFile, true);
    controls_.categoryBox = lineEdit(N::txtFL, true);
    controls_.addressBox = lineEdit(N::txtWZ, false);

    // The list sits inside a plain holder, and the holder is the widget that gets
    // WA_NoMousePropagation below.
    auto* listArea = new QWidget(this);
    listArea->setObjectName(N::picture1);
    auto* list = new QListView(listArea);
    list->setObjectName(N::list2);
    // Uniform sizes let the view take every row's height from one row instead of measuring each
    // one.
    list->setUniformItemSizes(true);
    // The rows past the first batch are laid out once the window is on the screen.
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(1000);
    list->setFrameShape(QFrame::NoFrame);
    setColor(list, QPalette::Base, Qt::white);
    controls_.urlList = list;

    // Link clicks in the news view come back as newsLinkClicked, and the controller opens them in
    // the browser.
    const NewsPane news =
        NewsPane::create(this, N::picMsg, N::webBro, http,
                         [this](const QString& address) { Q_EMIT newsLinkClicked(address); });
    controls_.newsStrip = news.strip;
    controls_.news = news.view;

    auto* confirm = new QPushButton(text("确定"), this);
    confirm->setObjectName(N::command1);
    // Same 6000-twip top as the closed panel, so the button stays out of sight while it still
    // answers the Enter key.
    confirm->setGeometry(TwipRect{0, 6000, 1215, 375}.toPixels());
    controls_.enterButton = confirm;
    // Command1 is the window's Enter-key button.
    makeEnterKeyButton(confirm);

    auto* panel = new QWidget(this);
    panel->setObjectName(N::picMnu1);
    // The panel starts hidden at its closed place; DropDownPanels::open moves it under the chosen
    // box and shows it.
    panel->setGeometry(closedPanelPlace.toPixels());
    panel->hide();
    controls_.dropDownPanel = panel;
    // The first row is added at once, so rows_ is never empty; addDropDownRow reads rows_.first()
    // and depends on that.
    appendDropDownRow(firstRowPlace);

    // Moves over the boxes stay theirs: only the bare window and the title bar reset buttons.
    for (QWidget* box :
         std::initializer_list<QWidget*>{controls_.libraryFileBox, controls_.categoryBox,
                                         controls_.addressBox, listArea, confirm, panel})
        box->setAttribute(Qt::WA_NoMousePropagation);
}

void MainWindow::applySkin(const Skin& skin) {
    QListView* list = controls_.urlList;
    // The list font is forced to 9 points on every skin change.
    QFont listFont = list->font();
    listFont.setPointSize(9);
    list->setFont(listFont);
    // Without auto-fill the window's Window colour would not be painted behind the pictures.
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    setColor(list, QPalette::Text, skin.comcolor);
    NewsPane{controls_.newsStrip, controls_.news}.dress(skin.backcolor);
    // Stored so that hovering over drop-down rows highlights them in this skin's back colour.
    rowHighlight_ = skin.backcolor;

    dressButtonsAndCaptions(skin);
    // The layout is picked from the sizes of the skin's images, then applied with those images.
    applyLayout(MainLayout::of(skin.images.sizes()), skin.images);
    for (QLineEdit* box : {controls_.addressBox, controls_.libraryFileBox, controls_.categoryBox})
        setColor(box, QPalette::Text, skin.comcolor);
    // Both are hidden after every skin change; SkinChooser asks the news to show again once the
    // new skin is in place.
    controls_.newsStrip->hide();
    controls_.statusLine->hide();
}

void MainWindow::resetButtons() {
    SkinnedWindow::resetButtons();
    controls_.dropDownPanel->hide();
    // Cleared together with hiding the panel, so the flag only stays true while a file list has
    // been opened since the last reset.
    dropDownShowsFiles_ = false;
}

void MainWindow::addDropDownRow() {
    // n is the number of rows that exist, so the new row's top is first.top + n × first.height;
    // with the first row at {0, 0, 1455, 195} and one row present, the new row starts at 195.
    const int n = dropDownRowCount();
    const TwipRect first = rows_.first().place;
    appendDropDownRow({first.left, first.height * n + first.top, first.width, first.height});
}

void MainWindow::appendDropDownRow(TwipRect place) {
    // The index is the row's position before it is appended; rows are never removed, so each index
    // stays valid for the row's lifetime.
    const int index = dropDownRowCount();
    auto* row =
        new SkinLabel(index == 0 ? QStringLiteral("NO") : QString(), controls_.dropDownPanel);
    row->setObjectName(N::txtFileName);
    row->setIndent(3);
    row->setProperty("index", index);
    row->setGeometry(place.toPixels());
    setRowColor(row, Qt::white);
    row->setVisible(true);
    // The lambdas capture the fixed index, so hover and click report the row's position rather
    // than its text.
    connect(row->mouse(), &MouseReport::moved, this, [this, index] { hoverDropDownRow(index); });
    connect(row->mouse(), &MouseReport::clicked, this,
            [this, index] { Q_EMIT dropDownRowClicked(index); });
    // rows_ keeps the twip place as well as the label, because open sizes the panel from the last
    // used row's place.
    rows_.append({row, place});
}

void MainWindow::hoverDropDownRow(int row) {
    // at() expects a valid row, which holds because only existing rows connect to this method.
    SkinLabel* hovered = rows_.at(row).label;
    setRowColor(hovered, rowHighlight_);
    // The tool tip repeats the row's text, so a caption too long for the row can still be read.
    hovered->setToolTip(hovered->text());
    // Every other row goes back to white, so only the hovered row is highlighted.
    for (int i = 0; i < dropDownRowCount(); ++i) {
        if (i != row)
            setRowColor(rows_.at(i).label, Qt::white);
    }
}

void MainWindow::setDropDownRowColor(int index, const QColor& color) {
    setRowColor(rows_.at(index).label, color);
}

void MainWindow::setRowColor(SkinLabel* row, const QColor& color) {
    // Auto-fill is needed for the Window colour to paint the label's background.
    row->setAutoFillBackground(true);
    setColor(row, QPalette::Window, color);
}

void MainWindow::showEvent(QShowEvent* event) {
    // The window is centred only on its first show; later shows keep the place it was moved to.
    if (!placed_) {
        placed_ = true;
        // screen() can return null, and then the window keeps its current position.
        if (QScreen* shown = screen())
            move(shown->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}
