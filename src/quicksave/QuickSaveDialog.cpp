#include "QuickSaveDialog.h"

#include "skin/DialogLayout.h"
#include "skin/Skin.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
#include "skin/SkinnedButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Pictures from back to front; captions and boxes lie above them.
constexpr const char* backToFront[] = {
    "ImgOptL",   "ImgOptR",     "ImgOptB",   "ImgOptTitleM", "ImgOptTitleL", "ImgOptTitleR",
    "ImgOptMin", "ImgOptClose", "ImgFrmLL1", "ImgFrmRL1",    "ImgFrmOL1",    "ImgFrmBL1",
    "ImgFrmLO1", "ImgFrmRO1",   "ImgFrmLB1", "ImgFrmRB1",    "ImgFrmLL2",    "ImgFrmRL2",
    "ImgFrmOL2", "ImgFrmBL2",   "ImgFrmLO2", "ImgFrmRO2",    "ImgFrmLB2",    "ImgFrmRB2",
    "ImgTxtM",   "ImgTxtL",     "ImgTxtR",   "ImgTxtM1",     "ImgTxtL1",     "ImgTxtR1",
    "ImgComOK",  "ImgComCancel"};

constexpr const char* titleBar[] = {"ImgOptTitleL", "ImgOptTitleM", "ImgOptTitleR"};

// In the order the buttons are put back to normal.
const SkinnedWindow::ButtonRow buttonRows[] = {
    {"ImgOptClose", nullptr, SkinKey::win_close1, ""},
    {"ImgOptMin", nullptr, SkinKey::win_min1, ""},
    {"ImgComCancel", "Label5", SkinKey::win_button1, ""},
    {"ImgComOK", "Label4", SkinKey::win_button1, ""},
};

using Ink = SkinnedWindow::Ink;

const SkinnedWindow::CaptionRow captionRows[] = {
    {"Label1", "打开的网页信息：", Ink::Com},
    {"Label2", "网址：", Ink::Com},
    {"Label3", "说明：", Ink::Com},
    {"Label4", "确定", Ink::Com},
    {"Label5", "取消", Ink::Com},
};

// The category box's designed width.
constexpr int categoryBoxWidth = 1335;

QSize twips(QSize pixels) {
    return pixels * twipsPerPixel;
}

} // namespace

QuickSaveDialog::QuickSaveDialog(DialogMode mode, ButtonPressFlag& buttonPress,
                                 WindowSystem& windowSystem, QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, buttonRows, captionRows, DialogLayout::addWidth,
                    DialogLayout::addHeight, parent),
      mode_(mode) {
    setObjectName(QStringLiteral("frmOption"));
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    createButtons();
    SkinnedButton* close = button(QStringLiteral("ImgOptClose"));
    SkinnedButton* min = button(QStringLiteral("ImgOptMin"));
    close->setPartner(min);
    min->setPartner(close);
    controls_.ok = button(QStringLiteral("ImgComOK"));
    controls_.cancel = button(QStringLiteral("ImgComCancel"));
    controls_.close = close;
    controls_.minimise = min;
}

void QuickSaveDialog::createControls() {
    for (const char* name : backToFront)
        addImage(QString::fromLatin1(name));
    for (const CaptionRow& row : captionRows)
        addLabel(QString::fromLatin1(row.label));
    for (const char* name : titleBar)
        makeDragHandle(findChild<SkinImage*>(QString::fromLatin1(name)));
    createBoxes();
}

void QuickSaveDialog::createBoxes() {
    const auto pageList = [this](const char* container, const char* name) {
        auto* area = new QWidget(this);
        area->setObjectName(QString::fromLatin1(container));
        area->setAttribute(Qt::WA_NoMousePropagation);
        auto* list = new QListWidget(area);
        list->setObjectName(QString::fromLatin1(name));
        list->setUniformItemSizes(true);
        return list;
    };
    controls_.pageTitles = pageList("PicListName", "ListName");
    controls_.pageAddresses = pageList("PicListURL", "ListURL");

    const auto lineEdit = [this](const char* name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFrame(false);
        box->setAttribute(Qt::WA_NoMousePropagation);
        setColor(box, QPalette::Base, Qt::transparent);
        return box;
    };
    controls_.address = lineEdit("TxtUrl");
    controls_.siteName = lineEdit("TxtSM");

    auto* category = new QComboBox(this);
    category->setObjectName(QStringLiteral("Combo1"));
    category->setAttribute(Qt::WA_NoMousePropagation);
    controls_.category = category;
}

DialogLayout::Measures QuickSaveDialog::measures() const {
    const auto labelSize = [this](const char* name) {
        return twips(findChild<SkinLabel*>(QString::fromLatin1(name))->size());
    };
    return {labelSize("Label1"), labelSize("Label2"), labelSize("Label3"),
            QSize(categoryBoxWidth, twips(controls_.category->sizeHint()).height())};
}

void QuickSaveDialog::applySkin(const Skin& skin, const QStringList& categories,
                                const QPixmap& aboutPicture) {
    if (mode_ == DialogMode::About) {
        aboutPicture_ = aboutPicture;
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->hide();
        const DialogLayout::Sized about = DialogLayout::about(twips(aboutPicture.size()));
        setFixedSize(TwipRect::toPixels(about.width), TwipRect::toPixels(about.height));
        return;
    }
    colour(skin);
    dressButtonsAndCaptions(skin);
    const DialogLayout::Sized sized = mode_ == DialogMode::AddEntry
                                          ? DialogLayout::adding(skin.images.sizes(), measures())
                                          : DialogLayout::editing(skin.images.sizes(), measures());
    setFixedSize(TwipRect::toPixels(sized.width), TwipRect::toPixels(sized.height));
    applyLayout(sized.layout, skin.images);
    // Controls the layout leaves out are not shown (the heading, the groups, the lists and
    // the category box of the edit layout).
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!sized.layout.contains(child->objectName()))
            child->hide();
    }
    controls_.category->addItems(categories);
    if (!categories.isEmpty())
        controls_.category->setCurrentIndex(0);
}

void QuickSaveDialog::colour(const Skin& skin) {
    setAutoFillBackground(true);
    setColor(this, QPalette::Window, skin.backcolor);
    for (QListWidget* list : {controls_.pageTitles, controls_.pageAddresses}) {
        setColor(list, QPalette::Base, skin.backcolor);
        setColor(list, QPalette::Text, skin.comcolor);
    }
    for (QLineEdit* box : {controls_.address, controls_.siteName})
        setColor(box, QPalette::Text, skin.comcolor);
    setColor(controls_.category, QPalette::Text, skin.comcolor);
    setColor(controls_.category, QPalette::ButtonText, skin.comcolor);
}

void QuickSaveDialog::paintEvent(QPaintEvent* event) {
    if (mode_ == DialogMode::About) {
        QPainter(this).drawPixmap(0, 0, aboutPicture_);
        return;
    }
    SkinnedWindow::paintEvent(event);
}

void QuickSaveDialog::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void QuickSaveDialog::closeEvent(QCloseEvent* event) {
    Q_EMIT closing();
    SkinnedWindow::closeEvent(event);
}
