#include "DialogLayout.h"

#include "LayoutBuilder.h"

namespace {

using K = SkinKey;

// Title bar, edges, bottom bar and the two title buttons of a dialog W by H.
void frame(LayoutBuilder& at, int w, int h) {
    const auto size = [&at](SkinKey key) { return at.size(key); };
    at.image("ImgOptTitleL", K::title1, 0, 0);
    at.image("ImgOptTitleR", K::title3, w - size(K::title3).width(), 0);
    at.stretched("ImgOptTitleM", K::title2,
                 {at["ImgOptTitleL"].width, 0, at["ImgOptTitleR"].left - at["ImgOptTitleL"].width,
                  size(K::title2).height()});
    at.stretched("ImgOptB", K::botton4,
                 {0, h - size(K::botton4).height(), w, size(K::botton4).height()});
    at.stretched("ImgOptL", K::win_left, {0, 0, size(K::win_left).width(), h});
    at.stretched("ImgOptR", K::win_right,
                 {w - size(K::win_right).width(), 0, size(K::win_right).width(), h});
    at.image("ImgOptClose", K::win_close1, w - size(K::win_close1).width() - 200, 0);
    at.image("ImgOptMin", K::win_min1, at["ImgOptClose"].left - size(K::win_min1).width() - 50, 0);
}

// The eight pieces of group border n, its left-top corner at (left, top), its right-top
// corner at rightLeft.
void groupBorder(LayoutBuilder& at, const QString& n, int left, int rightLeft, int top) {
    const auto size = [&at](SkinKey key) { return at.size(key); };
    const auto piece = [&n](const char* name) { return QString::fromLatin1(name) + n; };
    const int lineWidth = size(K::win_left_line).width();
    const int lineHeight = size(K::win_on_line).height();
    const TwipRect leftTop = at.image(piece("ImgFrmLO"), K::win_cape1, left, top);
    const TwipRect rightTop = at.image(piece("ImgFrmRO"), K::win_cape2, rightLeft, top);
    const TwipRect leftBottom =
        at.image(piece("ImgFrmLB"), K::win_cape3, left, top + DialogLayout::groupCornerDrop);
    const TwipRect rightBottom =
        at.image(piece("ImgFrmRB"), K::win_cape4, rightLeft, top + DialogLayout::groupCornerDrop);
    at.stretched(piece("ImgFrmLL"), K::win_left_line,
                 {leftTop.left, leftTop.bottom(), lineWidth, leftBottom.top - leftTop.bottom()});
    at.stretched(piece("ImgFrmRL"), K::win_left_line,
                 {rightTop.right() - lineWidth, rightTop.bottom(), lineWidth,
                  rightBottom.top - rightTop.bottom()});
    at.stretched(piece("ImgFrmOL"), K::win_on_line,
                 {leftTop.left, leftTop.top, rightTop.left - leftTop.left, lineHeight});
    at.stretched(piece("ImgFrmBL"), K::win_on_line,
                 {leftBottom.right(), leftBottom.bottom() - lineHeight,
                  rightBottom.left - leftBottom.right(), lineHeight});
}

// A list inside its clipping container below the top side of group n.
void groupList(LayoutBuilder& at, const QString& n, const QString& container, const QString& list) {
    const TwipRect top = at["ImgFrmOL" + n];
    const TwipRect corner = at["ImgFrmLO" + n];
    const int left = corner.left + corner.height;
    const TwipRect box =
        at.box(container, {left, top.bottom(), at["ImgFrmRL" + n].left - left, 1170});
    at.box(list, {-10, -10, box.width + 30, 1200});
}

// A box frame (left end, stretched middle, right end) and the text box inside it.
void textRow(LayoutBuilder& at, const QString& suffix, int top, int left, int rightLeft,
             const QString& textBox) {
    const TwipRect l = at.image("ImgTxtL" + suffix, K::win_text_left, left, top);
    const TwipRect r = at.image("ImgTxtR" + suffix, K::win_text_right4, rightLeft, top);
    const TwipRect m =
        at.stretched("ImgTxtM" + suffix, K::win_text_mid,
                     {l.right(), top, r.left - l.right(), at.size(K::win_text_mid).height()});
    // Both text boxes start where the address frame's middle starts and are as high as
    // the address frame's left end allows.
    at.box(textBox, {at["ImgTxtM"].left, l.top + 30, m.width, at["ImgTxtL"].height - 40});
}

// OK and Cancel `inset` from the dialog's sides, with their captions.
void commandRow(LayoutBuilder& at, int w, int inset) {
    const int top = at["TxtSM"].bottom() + 300;
    const TwipRect ok = at.image("ImgComOK", K::win_button1, inset, top);
    const TwipRect cancel =
        at.image("ImgComCancel", K::win_button1, w - at.size(K::win_button1).width() - inset, top);
    at.label("Label4", ok.left + 250, ok.top + 80);
    at.label("Label5", cancel.left + 250, cancel.top + 80);
}

} // namespace

namespace DialogLayout {

Sized adding(const SkinSizes& pictures, const Measures& measures) {
    const int w = addWidth;
    LayoutBuilder at(pictures);
    frame(at, w, addHeight);

    const TwipRect heading =
        at.box("Label1", {at["ImgOptL"].left + 200, at["ImgOptTitleL"].height + 100,
                          measures.heading.width(), measures.heading.height()});
    const int groupLeft = at["ImgOptL"].left + 200;
    const int groupRightLeft = at["ImgOptR"].left - 300;
    groupBorder(at, QStringLiteral("1"), groupLeft, groupRightLeft, heading.bottom() + 50);
    groupBorder(at, QStringLiteral("2"), groupLeft, groupRightLeft, at["ImgFrmLB1"].bottom() + 50);
    groupList(at, QStringLiteral("1"), QStringLiteral("PicListName"), QStringLiteral("ListName"));
    groupList(at, QStringLiteral("2"), QStringLiteral("PicListURL"), QStringLiteral("ListURL"));

    const int group2Bottom = at["ImgFrmBL2"].top;
    const TwipRect addressCaption =
        at.box("Label2", {at["ImgFrmLL2"].left, group2Bottom + 150, measures.addressCaption.width(),
                          measures.addressCaption.height()});
    const int rowLeft = addressCaption.right() + 50;
    textRow(at, QString(), group2Bottom + 100, rowLeft,
            at["ImgFrmRL2"].right() - at.size(K::win_text_right4).width(),
            QStringLiteral("TxtUrl"));

    const TwipRect nameCaption =
        at.box("Label3", {addressCaption.left, addressCaption.bottom() + 150,
                          measures.nameCaption.width(), measures.nameCaption.height()});
    const TwipRect category =
        at.box("Combo1", {w - measures.categoryBox.width() - 200, nameCaption.top - 50,
                          measures.categoryBox.width(), measures.categoryBox.height()});
    textRow(at, QStringLiteral("1"), nameCaption.top - 50, rowLeft,
            category.left - at["ImgFrmRL2"].width - at.size(K::win_text_right4).width() - 100,
            QStringLiteral("TxtSM"));

    commandRow(at, w, 1200);
    return {w, addHeight, at.layout()};
}

Sized editing(const SkinSizes& pictures, const Measures& measures) {
    const int w = editWidth;
    LayoutBuilder at(pictures);
    frame(at, w, editHeight);

    const int titleHeight = at["ImgOptTitleL"].height;
    const TwipRect addressCaption =
        at.box("Label2", {200, titleHeight + 350, measures.addressCaption.width(),
                          measures.addressCaption.height()});
    const int rowLeft = addressCaption.right() + 50;
    const int rightLeft = at["ImgOptR"].left - at.size(K::win_text_right4).width() - 200;
    textRow(at, QString(), titleHeight + 300, rowLeft, rightLeft, QStringLiteral("TxtUrl"));

    const TwipRect nameCaption =
        at.box("Label3", {addressCaption.left, addressCaption.bottom() + 250,
                          measures.nameCaption.width(), measures.nameCaption.height()});
    textRow(at, QStringLiteral("1"), nameCaption.top - 50, at["ImgTxtL"].left, rightLeft,
            QStringLiteral("TxtSM"));

    commandRow(at, w, 1000);
    return {w, editHeight, at.layout()};
}

Sized about(QSize pictureTwips) {
    return {pictureTwips.width(), pictureTwips.height(), Layout()};
}

} // namespace DialogLayout
