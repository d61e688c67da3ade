/*
 * Builds the skinned quick-save dialog and dresses it for one mode. The constructor creates every
 * picture, caption and input box up front, then the buttons, and pairs the close and minimise
 * buttons. applySkin, called after construction, colours the dialog, sizes and lays it out for
 * adding or editing, and hides whatever that layout leaves out. In About mode it hides every
 * child, sizes itself to the about picture, and paintEvent draws only that picture. A left-button
 * release on the dialog emits clicked, and any close emits closing.
 */
#include "QuickSaveDialog.h"

#include "skin/DialogLayout.h"
#include "skin/DialogNames.h"
#include "skin/Skin.h"
#include "skin/SkinControls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>

namespace {

namespace N = DialogNames;

// Pictures from back to front; captions and boxes lie above them.
constexpr ControlName backToFront[] = {
    N::imgOptL,   N::imgOptR,     N::imgOptB,   N::imgOptTitleM, N::imgOptTitleL, N::imgOptTitleR,
    N::imgOptMin, N::imgOptClose, N::imgFrmLL1, N::imgFrmRL1,    N::imgFrmOL1,    N::imgFrmBL1,
    N::imgFrmLO1, N::imgFrmRO1,   N::imgFrmLB1, N::imgFrmRB1,    N::imgFrmLL2,    N::imgFrmRL2,
    N::imgFrmOL2, N::imgFrmBL2,   N::imgFrmLO2, N::imgFrmRO2,    N::imgFrmLB2,    N::imgFrmRB2,
    N::imgTxtM,   N::imgTxtL,     N::imgTxtR,   N::imgTxtM1,     N::imgTxtL1,     N::imgTxtR1,
    N::imgComOK,  N::imgComCancel};

constexpr ControlName titleBar[] = {N::imgOptTitleL, N::imgOptTitleM, N::imgOptTitleR};

// In the order the buttons are put back to normal.
const SkinnedWindow::ButtonRow<QuickSaveControls> buttonRows[] = {
    {N::imgOptClose, std::nullopt, SkinKey::win_close1, "", &QuickSaveControls::close},
    {N::imgOptMin, std::nullopt, SkinKey::win_min1, "", &QuickSaveControls::minimise},
    {N::imgComCancel, N::label5, SkinKey::win_button1, "", &QuickSaveControls::cancel},
    {N::imgComOK, N::label4, SkinKey::win_button1, "", &QuickSaveControls::ok},
};

using Ink = SkinnedWindow::Ink;

// Each row pairs a label with its caption and ink; the base constructor gets the table and
// createControls adds one label per row.
const SkinnedWindow::CaptionRow captionRows[] = {
    {N::label1, "打开的网页信息：", Ink::Com},
    {N::label2, "网址：", Ink::Com},
    {N::label3, "说明：", Ink::Com},
    {N::label4, "确定", Ink::Com},
    {N::label5, "取消", Ink::Com},
};

// The category box's designed width.
constexpr int categoryBoxWidth = 1335;

QSize twips(QSize pixels) {
    // Turns a Qt pixel size into the twips DialogLayout measures in, scaling width and height
    // alike.
    return pixels * twipsPerPixel;
}

} // namespace

QuickSaveDialog::QuickSaveDialog(DialogMode mode, ButtonPressFlag& buttonPress,
                                 WindowSystem& windowSystem, QWidget* parent)
    : SkinnedWindow(buttonPress, windowSystem, captionRows, DialogLayout::addWidth,
                    DialogLayout::addHeight, parent),
      mode_(mode) {
    setObjectName(N::frmOption);
    // Qt deletes the dialog after it closes, so anything that keeps a pointer to it must expect it
    // to vanish.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    // controls_ starts all null, so the partner calls below only work once createButtons has
    // filled close and minimise through the member pointers in buttonRows.
    createButtons(buttonRows, controls_);
    controls_.close->setPartner(controls_.minimise);
    controls_.minimise->setPartner(controls_.close);
}

void QuickSaveDialog::createControls() {
    // Later siblings stack above earlier ones, so adding in backToFront order, then captions, then
    // boxes gives the intended layering.
    for (const ControlName name : backToFront)
        addImage(name);
    for (const CaptionRow& row : captionRows)
        addLabel(row.label);
    for (const ControlName name : titleBar)
        makeDragHandle(control<SkinImage>(name));
    createBoxes();
}

void QuickSaveDialog::createBoxes() {
    // Each list sits inside its own area widget named by its group; the lambda hands back the
    // inner list.
    const auto pageList = [this](const DialogNames::Group& group) {
        auto* area = new QWidget(this);
        area->setObjectName(group.listArea);
        // Keeps mouse events inside the box from reaching the dialog, so clicks there never emit
        // clicked.
        area->setAttribute(Qt::WA_NoMousePropagation);
        auto* list = new QListWidget(area);
        list->setObjectName(group.list);
        list->setUniformItemSizes(true);
        return list;
    };
    controls_.pageTitles = pageList(N::titleGroup);
    controls_.pageAddresses = pageList(N::addressGroup);

    const auto lineEdit = [this](ControlName name) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        box->setFrame(false);
        box->setAttribute(Qt::WA_NoMousePropagation);
        // A transparent base lets the skin pictures behind the box show through.
        setColor(box, QPalette::Base, Qt::transparent);
        return box;
    };
    controls_.address = lineEdit(N::txtUrl);
    controls_.siteName = lineEdit(N::txtSM);

    auto* category = new QComboBox(this);
    category->setObjectName(N::combo1);
    category->setAttribute(Qt::WA_NoMousePropagation);
    controls_.category = category;
}

DialogLayout::Measures QuickSaveDialog::measures() const {
    const auto labelSize = [this](ControlName name) {
        return twips(control<SkinLabel>(name)->size());
    };
    // The category box keeps its designed width; only its height comes from Qt's size hint, scaled
    // to twips.
    return {labelSize(N::label1), labelSize(N::label2), labelSize(N::label3),
            QSize(categoryBoxWidth, twips(controls_.category->sizeHint()).height())};
}

void QuickSaveDialog::applySkin(const Skin& skin, const QStringList& categories,
                                const QPixmap& aboutPicture) {
    // About mode skips colouring and layout: every direct child is hidden and the size follows the
    // about picture alone.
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
    // About has already returned here, so every mode other than AddEntry gets the editing layout.
    const DialogLayout::Sized sized = mode_ == DialogMode::AddEntry
                                          ? DialogLayout::adding(skin.images.sizes(), measures())
                                          : DialogLayout::editing(skin.images.sizes(), measures());
    setFixedSize(TwipRect::toPixels(sized.width), TwipRect::toPixels(sized.height));
    applyLayout(sized.layout, skin.images);
    // Controls the layout leaves out are not shown (the heading, the groups, the lists and
    // the category box of the edit layout).
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only direct children are matched by object name; each list goes with its area widget,
        // whose name is the one checked.
        if (!sized.layout.contains(child->objectName()))
            child->hide();
    }
    // The dialog is built afresh for each job, so the box starts empty; with no categories nothing
    // is chosen.
    controls_.category->addItems(categories);
    if (!categories.isEmpty())
        controls_.category->setCurrentIndex(0);
}

void QuickSaveDialog::colour(const Skin& skin) {
    // Without auto-fill the Window colour set below would never be painted.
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
        // The picture is drawn at the top-left corner and the base painting is skipped, so no skin
        // pictures appear.
        QPainter(this).drawPixmap(0, 0, aboutPicture_);
        return;
    }
    SkinnedWindow::paintEvent(event);
}

void QuickSaveDialog::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the dialog, for example after dragging out of it, emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void QuickSaveDialog::closeEvent(QCloseEvent* event) {
    // Emitted before the base handler, whichever route closed the dialog.
    Q_EMIT closing();
    SkinnedWindow::closeEvent(event);
}
