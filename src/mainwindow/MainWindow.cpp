#include "MainWindow.h"

#include "news/NewsView.h"
#include "skin/ButtonPressFlag.h"
#include "skin/MainLayout.h"
#include "skin/MouseReport.h"
#include "skin/Skin.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
#include "skin/SkinnedButton.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {

// Pictures and labels from front to back; the text boxes, lists and panels lie above all.
constexpr const char* frontToBack[] = {
    "ImgBottonLeft", "LabMsg",          "LabComMin",      "LabComSkin",     "LabComOpt",
    "LabComSave",    "LabComBar",       "LabFra2ComName", "LabFra2ComDel",  "LabFra2ComAdd",
    "LabFra1ComDel", "LabFra1ComAdd",   "LabFra2Head",    "LabFra1Head",    "ImgFrmLO3",
    "ImgFrmLL3",     "ImgFrmLB3",       "ImgFrmBL3",      "ImgFrmRO3",      "ImgFrmRL3",
    "ImgFrmRB3",     "ImgFrmOL3",       "ImgComMin",      "ImgComSkin",     "ImgComOpt",
    "ImgComSave",    "ImgComBar",       "ImgTextR",       "ImgTextM",       "ImgTextL",
    "ImgFrmTxtL2",   "ImgFrmTxtM2",     "ImgFrmTxtR2",    "ImgFra2ComName", "ImgFra2ComDel",
    "ImgFra2ComAdd", "ImgFra1ComDel",   "ImgFra1ComAdd",  "ImgFrmTxtR1",    "ImgFrmTxtM1",
    "ImgFrmTxtL1",   "ImgFrmOL2",       "ImgFrmRB2",      "ImgFrmRL2",      "ImgFrmRO2",
    "ImgFrmBL2",     "ImgFrmLB2",       "ImgFrmLL2",      "ImgFrmLO2",      "ImgFrmOL1",
    "ImgFrmRB1",     "ImgFrmRL1",       "ImgFrmRO1",      "ImgFrmBL1",      "ImgFrmLB1",
    "ImgFrmLL1",     "ImgFrmLO1",       "ImgTitleMin",    "ImgTitleClose",  "ImgBottonRight",
    "ImgBottonMain", "ImgWindowsRight", "ImgWindowsLeft", "ImgTitleMain",   "ImgTitleRight",
    "ImgTitleLeft",
};

constexpr const char* stretchedFromStart[] = {"ImgTitleMain", "ImgBottonMain", "ImgWindowsLeft",
                                              "ImgWindowsRight"};

constexpr const char* titleBar[] = {"ImgTitleLeft", "ImgTitleMain", "ImgTitleRight"};

// In the order resetButtons restores them.
const SkinnedWindow::ButtonRow buttonRows[] = {
    {"ImgTitleClose", nullptr, SkinKey::win_close1, "关闭"},
    {"ImgTitleMin", nullptr, SkinKey::win_min1, "切换到小窗口"},
    {"ImgFra1ComAdd", "LabFra1ComAdd", SkinKey::win_button1, "增加网址文件"},
    {"ImgFra1ComDel", "LabFra1ComDel", SkinKey::win_button1, "删除网址文件"},
    {"ImgFra2ComAdd", "LabFra2ComAdd", SkinKey::win_button1, "增加网址分类"},
    {"ImgFra2ComDel", "LabFra2ComDel", SkinKey::win_button1, "删除网址分类"},
    {"ImgFra2ComName", "LabFra2ComName", SkinKey::win_button1, "重命名网址分类"},
    {"ImgFrmTxtR1", nullptr, SkinKey::win_text_right1, "选择保存网址的文件"},
    {"ImgFrmTxtR2", nullptr, SkinKey::win_text_right1, "选择网址分类"},
    {"ImgComBar", "LabComBar", SkinKey::win_button1, "游览网址"},
    {"ImgComSave", "LabComSave", SkinKey::win_buttons1, "增加网址"},
    {"ImgComOpt", "LabComOpt", SkinKey::win_buttons1, "设置选项"},
    {"ImgComSkin", "LabComSkin", SkinKey::win_buttons1, "更换软件皮肤"},
    {"ImgComMin", "LabComMin", SkinKey::win_button1, "切换到小窗口"},
};

// Hints of pictures that are not buttons.
const std::pair<const char*, const char*> pictureHints[] = {
    {"ImgFrmTxtL1", "选择保存网址的文件"},
    {"ImgFrmTxtM1", "选择保存网址的文件"},
    {"ImgFrmTxtL2", "选择网址分类"},
    {"ImgFrmTxtM2", "选择网址分类"},
    {"ImgTextM", "网址内容"},
    {"ImgTextR", "网址内容"},
};

using Ink = SkinnedWindow::Ink;

const SkinnedWindow::CaptionRow captionRows[] = {
    {"LabFra1Head", "选择文件:", Ink::Fore},
    {"LabFra2Head", "选择分类:", Ink::Fore},
    {"LabFra1ComAdd", "增加", Ink::Com},
    {"LabFra1ComDel", "删除", Ink::Com},
    {"LabFra2ComAdd", "增加", Ink::Com},
    {"LabFra2ComDel", "删除", Ink::Com},
    {"LabFra2ComName", "重名", Ink::Com},
    {"LabComBar", "浏览", Ink::Com},
    {"LabComSave", "操作", Ink::Com},
    {"LabComOpt", "设置", Ink::Com},
    {"LabComSkin", "换肤", Ink::Com},
    {"LabComMin", "小窗口", Ink::Com},
    {"LabMsg", "欢迎使用Vanelink软件-感谢您对Vanelink的支持!", Ink::Com},
};

QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

constexpr TwipRect firstRowPlace{0, 0, 1455, 195};
// Below the visible height until a panel button opens it.
constexpr TwipRect closedPanelPlace{0, 6000, 1455, 195};

} // namespace

MainWindow::MainWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                       QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, buttonRows, captionRows, MainLayout::windowWidth,
                    MainLayout::windowHeight, parent) {
    setObjectName(QStringLiteral("frmMain"));
    createPicturesAndLabels();
    createButtons();
    SkinnedButton* close = button(QStringLiteral("ImgTitleClose"));
    SkinnedButton* min = button(QStringLiteral("ImgTitleMin"));
    close->setPartner(min);
    min->setPartner(close);
    createBoxes(http);
    collectControls();
}

void MainWindow::createPicturesAndLabels() {
    for (auto it = std::rbegin(frontToBack); it != std::rend(frontToBack); ++it) {
        const QString name = QString::fromLatin1(*it);
        if (name.startsWith(u"Lab"))
            addLabel(name);
        else
            addImage(name);
    }
    // Its text starts clear of the bottom bar's left piece that covers its first twips.
    findChild<SkinLabel*>(QStringLiteral("LabMsg"))
        ->setIndent(TwipRect::toPixels(MainLayout::statusLineOverlap));
    for (const char* name : stretchedFromStart)
        findChild<SkinImage*>(QString::fromLatin1(name))->setStretch(true);
    for (const auto& [name, hint] : pictureHints)
        findChild<SkinImage*>(QString::fromLatin1(name))->setToolTip(text(hint));
    for (const char* name : titleBar)
        makeDragHandle(findChild<SkinImage*>(QString::fromLatin1(name)));
}

void MainWindow::createBoxes(HttpClient& http) {
    const auto lineEdit = [this](const char* name, bool readOnly) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFrame(false);
        box->setReadOnly(readOnly);
        setColor(box, QPalette::Base, Qt::transparent);
        return box;
    };
    controls_.libraryFileBox = lineEdit("TxtFile", true);
    controls_.categoryBox = lineEdit("TxtFL", true);
    controls_.addressBox = lineEdit("TxtWZ", false);

    auto* listArea = new QWidget(this);
    listArea->setObjectName(QStringLiteral("Picture1"));
    auto* list = new QListView(listArea);
    list->setObjectName(QStringLiteral("List2"));
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    setColor(list, QPalette::Base, Qt::white);
    controls_.urlList = list;

    auto* news = new QWidget(this);
    news->setObjectName(QStringLiteral("PicMsg"));
    news->setAutoFillBackground(true);
    controls_.newsStrip = news;
    controls_.news = new NewsView(
        http, [this](const QString& address) { Q_EMIT newsLinkClicked(address); }, news);
    controls_.news->setObjectName(QStringLiteral("WebBro"));

    auto* confirm = new QPushButton(text("确定"), this);
    confirm->setObjectName(QStringLiteral("Command1"));
    confirm->setGeometry(TwipRect{0, 6000, 1215, 375}.toPixels());
    controls_.enterButton = confirm;
    // Command1 is the window's Enter-key button.
    makeEnterKeyButton(confirm);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PicMnu1"));
    panel->setGeometry(closedPanelPlace.toPixels());
    panel->hide();
    controls_.dropDownPanel = panel;
    appendDropDownRow(firstRowPlace);

    // Moves over the boxes stay theirs: only the bare window and the title bar reset buttons.
    for (QWidget* box :
         std::initializer_list<QWidget*>{controls_.libraryFileBox, controls_.categoryBox,
                                         controls_.addressBox, listArea, news, confirm, panel})
        box->setAttribute(Qt::WA_NoMousePropagation);
}

void MainWindow::collectControls() {
    controls_.statusLine = findChild<SkinLabel*>(QStringLiteral("LabMsg"));
    controls_.libraryFileStart = findChild<SkinImage*>(QStringLiteral("ImgFrmTxtL1"));
    controls_.categoryStart = findChild<SkinImage*>(QStringLiteral("ImgFrmTxtL2"));
    controls_.close = button(QStringLiteral("ImgTitleClose"));
    controls_.titleSmallWindow = button(QStringLiteral("ImgTitleMin"));
    controls_.chooseLibraryFile = button(QStringLiteral("ImgFrmTxtR1"));
    controls_.chooseCategory = button(QStringLiteral("ImgFrmTxtR2"));
    controls_.addLibraryFile = button(QStringLiteral("ImgFra1ComAdd"));
    controls_.deleteLibraryFile = button(QStringLiteral("ImgFra1ComDel"));
    controls_.addCategory = button(QStringLiteral("ImgFra2ComAdd"));
    controls_.deleteCategory = button(QStringLiteral("ImgFra2ComDel"));
    controls_.renameCategory = button(QStringLiteral("ImgFra2ComName"));
    controls_.browse = button(QStringLiteral("ImgComBar"));
    controls_.saveMenu = button(QStringLiteral("ImgComSave"));
    controls_.optionsMenu = button(QStringLiteral("ImgComOpt"));
    controls_.skinMenu = button(QStringLiteral("ImgComSkin"));
    controls_.smallWindow = button(QStringLiteral("ImgComMin"));
}

void MainWindow::applySkin(const Skin& skin) {
    QListView* list = controls_.urlList;
    QFont listFont = list->font();
    listFont.setPointSize(9);
    list->setFont(listFont);
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    setColor(list, QPalette::Text, skin.comcolor);
    setColor(controls_.newsStrip, QPalette::Window, skin.backcolor);
    rowHighlight_ = skin.backcolor;

    dressButtonsAndCaptions(skin);
    applyLayout(MainLayout::of(skin.images.sizes()), skin.images);
    for (QLineEdit* box : {controls_.addressBox, controls_.libraryFileBox, controls_.categoryBox})
        setColor(box, QPalette::Text, skin.comcolor);
    controls_.newsStrip->hide();
    controls_.statusLine->hide();
}

void MainWindow::resetButtons() {
    SkinnedWindow::resetButtons();
    controls_.dropDownPanel->hide();
    dropDownShowsFiles_ = false;
}

void MainWindow::addDropDownRow() {
    const int n = dropDownRowCount();
    const TwipRect first = rows_.first().place;
    appendDropDownRow({first.left, first.height * n + first.top, first.width, first.height});
}

void MainWindow::appendDropDownRow(TwipRect place) {
    const int index = dropDownRowCount();
    auto* row =
        new SkinLabel(index == 0 ? QStringLiteral("NO") : QString(), controls_.dropDownPanel);
    row->setObjectName(QStringLiteral("TxtFileName"));
    row->setIndent(3);
    row->setProperty("index", index);
    row->setGeometry(place.toPixels());
    setRowColor(row, Qt::white);
    row->setVisible(true);
    connect(row->mouse(), &MouseReport::moved, this, [this, index] { hoverDropDownRow(index); });
    connect(row->mouse(), &MouseReport::clicked, this,
            [this, index] { Q_EMIT dropDownRowClicked(index); });
    rows_.append({row, place});
}

void MainWindow::hoverDropDownRow(int row) {
    SkinLabel* hovered = rows_.at(row).label;
    setRowColor(hovered, rowHighlight_);
    hovered->setToolTip(hovered->text());
    for (int i = 0; i < dropDownRowCount(); ++i) {
        if (i != row)
            setRowColor(rows_.at(i).label, Qt::white);
    }
}

void MainWindow::setDropDownRowColor(int index, const QColor& color) {
    setRowColor(rows_.at(index).label, color);
}

void MainWindow::setRowColor(SkinLabel* row, const QColor& color) {
    row->setAutoFillBackground(true);
    setColor(row, QPalette::Window, color);
}

void MainWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (QScreen* shown = screen())
            move(shown->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}
