/*
 * Builds the frameless main window from named children: pictures and labels from tables, skinned
 * buttons over them, then text boxes, the URL list, the news strip, a timer and the drop-down
 * panel; ApplyMainSkin later dresses and places them all from a skin. Controls are found again by
 * object name through findChild, so every table must use names that createPicturesAndLabels
 * created. The buttons map keeps a SkinnedButton per picture name, and the drop-down rows keep
 * their twip rectangles so each new row stacks under the first.
 */
#include "MainWindow.h"

#include "NewsView.h"
#include "platform/WindowSystem.h"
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
#include <QTimer>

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

// These start stretched; ApplyMainSkin later sets stretch again for each placed picture.
constexpr const char* stretchedFromStart[] = {"ImgTitleMain", "ImgBottonMain", "ImgWindowsLeft",
                                              "ImgWindowsRight"};

// The three title bar pieces: pressing one drags the window, moving over one resets the buttons.
constexpr const char* titleBar[] = {"ImgTitleLeft", "ImgTitleMain", "ImgTitleRight"};

struct ButtonRow {
    const char* image;
    const char* label; // nullptr: no caption
    // ApplyMainSkin asks SkinKeys::state for states 1, 2 and 3 of this key to get the button's
    // three pictures.
    SkinKey family;    // the state-1 picture
    const char* hint;
};

// In the order ResetMainButtons restores them.
const ButtonRow buttonRows[] = {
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

// Fore captions use the head font and the skin's forecolor, Com captions the comcolor.
enum class Ink { Fore, Com };

struct CaptionRow {
    const char* label;
    const char* caption;
    Ink ink;
};

const CaptionRow captionRows[] = {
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

// The tables hold UTF-8 literals, so they are decoded as UTF-8, not Latin-1.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Copies the widget's palette and changes one role, keeping the others.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

// The second family is used where the first is not installed.
QFont headFont() {
    QFont font;
    font.setFamilies({text("方正舒体"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setBold(true);
    font.setPointSize(11);
    return font;
}

// The first row sits at the panel's top-left, 1455 by 195 twips; AddDropDownRow derives every
// later row from it.
constexpr TwipRect firstRowPlace{0, 0, 1455, 195};
// Below the visible height until a panel button opens it.
constexpr TwipRect closedPanelPlace{0, 6000, 1455, 195};

} // namespace

// The window is frameless, so dragging comes from the title pictures; its size is fixed from
// MainLayout. Pictures and labels must exist before createButtons looks them up.
MainWindow::MainWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem, HttpClient& http,
                       QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), buttonPress_(buttonPress),
      windowSystem_(windowSystem), http_(http) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vanelink 2005"));
    setMouseTracking(true);
    setFixedSize(TwipRect::toPixels(MainLayout::W), TwipRect::toPixels(MainLayout::H));
    createPicturesAndLabels();
    createButtons();
    createBoxes();
}

void MainWindow::createPicturesAndLabels() {
    // Built back to front: a Qt child created later is drawn above its earlier siblings, so the
    // last name, ImgTitleLeft, ends at the back and ImgBottonLeft in front, and the boxes made
    // afterwards lie above them all.
    for (auto it = std::rbegin(frontToBack); it != std::rend(frontToBack); ++it) {
        const QString name = QString::fromLatin1(*it);
        // A name starting with Lab becomes a label, any other a picture.
        QWidget* control = name.startsWith(u"Lab") ? static_cast<QWidget*>(new SkinLabel({}, this))
                                                   : new SkinImage(this);
        control->setObjectName(name);
    }
    // Captions go in now; dressLabels sizes the labels to them once a skin sets their font and
    // colour.
    for (const CaptionRow& row : captionRows)
        findChild<SkinLabel*>(QString::fromLatin1(row.label))->setText(text(row.caption));
    // Its text starts clear of the bottom bar's left piece that covers its first twips.
    findChild<SkinLabel*>(QStringLiteral("LabMsg"))
        ->setIndent(TwipRect::toPixels(MainLayout::labMsgUnderBottonLeft));
    for (const char* name : stretchedFromStart)
        findChild<SkinImage*>(QString::fromLatin1(name))->setStretch(true);
    for (const auto& [name, hint] : pictureHints)
        findChild<SkinImage*>(QString::fromLatin1(name))->setToolTip(text(hint));
    for (const char* name : titleBar) {
        auto* title = findChild<SkinImage*>(QString::fromLatin1(name));
        // Moving over a title piece resets the buttons, as moving over the bare window does;
        // pressing one starts a window drag.
        connect(title->mouse(), &MouseReport::moved, this, &MainWindow::ResetMainButtons);
        connect(title->mouse(), &MouseReport::pressed, this,
                [this] { windowSystem_.DragWindow(this); });
    }
}

void MainWindow::createButtons() {
    // Each hint goes on both the picture and its caption, so hovering either shows it; the button
    // is filed under the picture's name.
    for (const ButtonRow& row : buttonRows) {
        auto* image = findChild<SkinImage*>(QString::fromLatin1(row.image));
        auto* caption = row.label ? findChild<SkinLabel*>(QString::fromLatin1(row.label)) : nullptr;
        image->setToolTip(text(row.hint));
        if (caption)
            caption->setToolTip(text(row.hint));
        buttons_.insert(image->objectName(), new SkinnedButton(image, caption, buttonPress_));
    }
    SkinnedButton* close = button(QStringLiteral("ImgTitleClose"));
    SkinnedButton* min = button(QStringLiteral("ImgTitleMin"));
    close->setPartner(min);
    min->setPartner(close);
}

void MainWindow::createBoxes() {
    // The boxes have no frame and a transparent base, so the skin's pictures behind them show
    // through.
    const auto lineEdit = [this](const char* name, bool readOnly) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFrame(false);
        box->setReadOnly(readOnly);
        setColor(box, QPalette::Base, Qt::transparent);
    };
    lineEdit("TxtFile", true);
    lineEdit("TxtFL", true);
    lineEdit("TxtWZ", false);

    auto* listArea = new QWidget(this);
    listArea->setObjectName(QStringLiteral("Picture1"));
    auto* list = new QListView(listArea);
    list->setObjectName(QStringLiteral("List2"));
    list->setUniformItemSizes(true);
    list->setFrameShape(QFrame::NoFrame);
    setColor(list, QPalette::Base, Qt::white);

    auto* news = new QWidget(this);
    news->setObjectName(QStringLiteral("PicMsg"));
    news->setAutoFillBackground(true);
    // Links clicked in the news view come back out as newsLinkClicked.
    webBro_ = new NewsView(
        http_, [this](const QString& address) { emit newsLinkClicked(address); }, news);
    webBro_->setObjectName(QStringLiteral("WebBro"));

    auto* confirm = new QPushButton(text("确定"), this);
    confirm->setObjectName(QStringLiteral("Command1"));
    // Starts at the same 6000-twip depth as the closed panel.
    confirm->setGeometry(TwipRect{0, 6000, 1215, 375}.toPixels());

    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("Timer1"));
    // 60000 milliseconds, one minute; the timer is not started here.
    timer->setInterval(60000);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PicMnu1"));
    panel->setGeometry(closedPanelPlace.toPixels());
    panel->hide();
    // The panel must exist first, since rows are made on it; the first row is made here, so rows_
    // is never empty when AddDropDownRow reads rows_.first().
    addDropDownRow(firstRowPlace);

    // Moves over the boxes stay theirs: only the bare window and the title bar reset buttons.
    for (QWidget* box : {static_cast<QWidget*>(findChild<QLineEdit*>("TxtFile")),
                         static_cast<QWidget*>(findChild<QLineEdit*>("TxtFL")),
                         static_cast<QWidget*>(findChild<QLineEdit*>("TxtWZ")), listArea, news,
                         static_cast<QWidget*>(confirm), panel})
        box->setAttribute(Qt::WA_NoMousePropagation);
}

// Fonts and colours first, then the buttons' three pictures, then the labels, which dressLabels
// must size before the layout moves them; rowHighlight_ keeps the skin's back colour for hovered
// drop-down rows.
void MainWindow::ApplyMainSkin(const Skin& skin) {
    auto* list = findChild<QListView*>(QStringLiteral("List2"));
    QFont listFont = list->font();
    listFont.setPointSize(9);
    list->setFont(listFont);
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    setColor(list, QPalette::Text, skin.comcolor);
    setColor(findChild<QWidget*>(QStringLiteral("PicMsg")), QPalette::Window, skin.backcolor);
    rowHighlight_ = skin.backcolor;

    for (const ButtonRow& row : buttonRows) {
        button(QString::fromLatin1(row.image))
            ->setFamily({skin.images[SkinKeys::state(row.family, 1)],
                         skin.images[SkinKeys::state(row.family, 2)],
                         skin.images[SkinKeys::state(row.family, 3)]});
    }
    dressLabels(skin);

    // The layout is computed from the sizes of this skin's pictures. A picture gets its image,
    // stretch and rectangle; a label is only moved, keeping the size adjustSize gave it; a box
    // takes the whole rectangle.
    const MainLayout layout(skin.images.sizes());
    for (const MainPlacement& place : layout.placements()) {
        QWidget* control = findChild<QWidget*>(place.control);
        Q_ASSERT(control);
        switch (place.kind) {
        case MainPlacement::Kind::Image: {
            auto* image = static_cast<SkinImage*>(control);
            image->setStretch(place.stretch);
            image->setPicture(skin.images[*place.picture]);
            image->setGeometry(place.rect.toPixels());
            break;
        }
        case MainPlacement::Kind::Label:
            control->move(place.rect.toPixels().topLeft());
            break;
        case MainPlacement::Kind::Box:
            control->setGeometry(place.rect.toPixels());
            break;
        }
    }
    for (const char* name : {"TxtWZ", "TxtFile", "TxtFL"})
        setColor(findChild<QLineEdit*>(QString::fromLatin1(name)), QPalette::Text, skin.comcolor);
    // The message strip and its label are hidden after every skin.
    findChild<QWidget*>(QStringLiteral("PicMsg"))->hide();
    findChild<QWidget*>(QStringLiteral("LabMsg"))->hide();
}

void MainWindow::dressLabels(const Skin& skin) {
    for (const CaptionRow& row : captionRows) {
        auto* label = findChild<SkinLabel*>(QString::fromLatin1(row.label));
        if (row.ink == Ink::Fore)
            label->setFont(headFont());
        setColor(label, QPalette::WindowText,
                 row.ink == Ink::Fore ? skin.forecolor : skin.comcolor);
        // Sized last, after font and text, so the label fits both.
        label->adjustSize();
    }
}

void MainWindow::ResetMainButtons() {
    for (const ButtonRow& row : buttonRows)
        button(QString::fromLatin1(row.image))->show(SkinnedButton::Normal);
    findChild<QWidget*>(QStringLiteral("PicMnu1"))->hide();
    // The files flag is cleared with the panel, so a reopened panel starts with it false.
    dropDownShowsFiles_ = false;
}

// Each row is as tall as the first and starts n heights below its top: with the first at top 0 and
// height 195 and three rows so far, the new one goes at top 585.
void MainWindow::AddDropDownRow() {
    const int n = dropDownRowCount();
    const TwipRect first = rows_.first().place;
    addDropDownRow({first.left, first.height * n + first.top, first.width, first.height});
}

// index is the count before the new row is appended, so it is the row's position in rows_; only
// row 0 starts with the text NO. Every row shares the name TxtFileName and carries its position in
// the index property, and the hover and click lambdas capture it.
void MainWindow::addDropDownRow(TwipRect place) {
    const int index = dropDownRowCount();
    auto* row = new SkinLabel(index == 0 ? QStringLiteral("NO") : QString(),
                              findChild<QWidget*>(QStringLiteral("PicMnu1")));
    row->setObjectName(QStringLiteral("TxtFileName"));
    row->setIndent(3);
    row->setProperty("index", index);
    row->setGeometry(place.toPixels());
    setRowColor(row, Qt::white);
    row->setVisible(true);
    connect(row->mouse(), &MouseReport::moved, this, [this, index] { hoverDropDownRow(index); });
    connect(row->mouse(), &MouseReport::clicked, this,
            [this, index] { emit dropDownRowClicked(index); });
    rows_.append({row, place});
}

// The hovered row takes the skin's highlight and a tooltip of its current text; every other row
// goes back to white, so at most one is highlighted.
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
    // Without auto-fill the label's Window colour is not painted.
    row->setAutoFillBackground(true);
    setColor(row, QPalette::Window, color);
}

void MainWindow::mouseMoveEvent(QMouseEvent*) {
    ResetMainButtons();
}

void MainWindow::showEvent(QShowEvent* event) {
    // Centred on its screen's available area the first time it is shown; placed_ keeps later shows
    // from moving it back.
    if (!placed_) {
        placed_ = true;
        if (QScreen* shown = screen())
            move(shown->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}
