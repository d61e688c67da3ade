/*
 * Computes the quick-save dialog's layouts in twips from the skin's picture sizes, one builder per
 * layout. Each layout runs shared helpers in a fixed order (frame, then the groups, rows and
 * commands) because later rules read earlier places back by name, and a name not yet placed ends
 * the program. The helpers pass corners and sides around as copied rects, so the rects stay valid
 * as the builder grows.
 */
#include "DialogLayout.h"

#include "DialogNames.h"
#include "Layout.h"

namespace {

using K = SkinKey;
namespace N = DialogNames;

// Title bar, edges, bottom bar and the two title buttons of a dialog W by H.
void frame(LayoutBuilder& at, int w, int h) {
    const auto size = [&at](SkinKey key) { return at.size(key); };
    at.image(N::imgOptTitleL, K::title1, 0, 0);
    // The right title end's right edge meets the dialog's right edge.
    at.image(N::imgOptTitleR, K::title3, w - size(K::title3).width(), 0);
    // The middle fills the gap between the two ends and takes its own picture's height.
    at.stretched(N::imgOptTitleM, K::title2,
                 {at[N::imgOptTitleL].width, 0,
                  at[N::imgOptTitleR].left - at[N::imgOptTitleL].width, size(K::title2).height()});
    at.stretched(N::imgOptB, K::botton4,
                 {0, h - size(K::botton4).height(), w, size(K::botton4).height()});
    at.stretched(N::imgOptL, K::win_left, {0, 0, size(K::win_left).width(), h});
    at.stretched(N::imgOptR, K::win_right,
                 {w - size(K::win_right).width(), 0, size(K::win_right).width(), h});
    // Close sits 200 in from the right and Minimize 50 left of Close; with w 4800 and both buttons
    // 300 wide, Close is at 4300 and Minimize at 3950.
    at.image(N::imgOptClose, K::win_close1, w - size(K::win_close1).width() - 200, 0);
    at.image(N::imgOptMin, K::win_min1, at[N::imgOptClose].left - size(K::win_min1).width() - 50,
             0);
}

// The eight pieces of a group border, its left-top corner at (left, top), its right-top corner
// at rightLeft.
void groupBorder(LayoutBuilder& at, const N::Group& group, int left, int rightLeft, int top) {
    const auto size = [&at](SkinKey key) { return at.size(key); };
    const int lineWidth = size(K::win_left_line).width();
    const int lineHeight = size(K::win_on_line).height();
    const TwipRect leftTop = at.image(group.leftTop, K::win_cape1, left, top);
    const TwipRect rightTop = at.image(group.rightTop, K::win_cape2, rightLeft, top);
    // Bottom corners drop a fixed groupCornerDrop below the top corners, so every group is equally
    // tall whatever the corner pictures measure.
    const TwipRect leftBottom =
        at.image(group.leftBottom, K::win_cape3, left, top + DialogLayout::groupCornerDrop);
    const TwipRect rightBottom =
        at.image(group.rightBottom, K::win_cape4, rightLeft, top + DialogLayout::groupCornerDrop);
    // Each side fills the gap between its two corners: with top 1000 and corners 100 high, the
    // left side runs from 1100 to 2090.
    at.stretched(group.leftSide, K::win_left_line,
                 {leftTop.left, leftTop.bottom(), lineWidth, leftBottom.top - leftTop.bottom()});
    at.stretched(group.rightSide, K::win_left_line,
                 {rightTop.right() - lineWidth, rightTop.bottom(), lineWidth,
                  rightBottom.top - rightTop.bottom()});
    // The top side starts at the left-top corner's left edge and ends at the right-top corner's
    // left edge, so it lies under the left corner.
    at.stretched(group.topSide, K::win_on_line,
                 {leftTop.left, leftTop.top, rightTop.left - leftTop.left, lineHeight});
    // The bottom side's bottom meets the bottom corners' bottom.
    at.stretched(group.bottomSide, K::win_on_line,
                 {leftBottom.right(), leftBottom.bottom() - lineHeight,
                  rightBottom.left - leftBottom.right(), lineHeight});
}

// A group's list inside its clipping container below the group's top side.
void groupList(LayoutBuilder& at, const N::Group& group) {
    const TwipRect top = at[group.topSide];
    const TwipRect corner = at[group.leftTop];
    // The list's left edge is the corner's left plus the corner's height.
    const int left = corner.left + corner.height;
    // The container reaches from just below the top side to the right side, 1170 high.
    const TwipRect box =
        at.box(group.listArea, {left, top.bottom(), at[group.rightSide].left - left, 1170});
    // Offset by -10 and wider and higher than its container, so the list's edges fall outside the
    // container.
    at.box(group.list, {-10, -10, box.width + 30, 1200});
}

// A box frame (left end, stretched middle, right end) and the text box inside it.
void textRow(LayoutBuilder& at, const N::TextRow& row, int top, int left, int rightLeft) {
    const TwipRect l = at.image(row.left, K::win_text_left, left, top);
    const TwipRect r = at.image(row.right, K::win_text_right4, rightLeft, top);
    // The middle spans from the left end's right to the right end's left.
    const TwipRect m =
        at.stretched(row.middle, K::win_text_mid,
                     {l.right(), top, r.left - l.right(), at.size(K::win_text_mid).height()});
    // Both text boxes start where the address frame's middle starts and are as high as
    // the address frame's left end allows.
    at.box(row.box, {at[N::imgTxtM].left, l.top + 30, m.width, at[N::imgTxtL].height - 40});
}

// OK and Cancel `inset` from the dialog's sides, with their captions.
void commandRow(LayoutBuilder& at, int w, int inset) {
    // Reads the name row's box, so this must run after the name row is placed.
    const int top = at[N::txtSM].bottom() + 300;
    const TwipRect ok = at.image(N::imgComOK, K::win_button1, inset, top);
    // Cancel mirrors OK: its right edge lies `inset` in from the dialog's right.
    const TwipRect cancel =
        at.image(N::imgComCancel, K::win_button1, w - at.size(K::win_button1).width() - inset, top);
    // Captions sit 250 right and 80 down from their button's top-left; labels take no size.
    at.label(N::label4, ok.left + 250, ok.top + 80);
    at.label(N::label5, cancel.left + 250, cancel.top + 80);
}

} // namespace

namespace DialogLayout {

Sized adding(const SkinSizes& pictures, const Measures& measures) {
    const int w = addWidth;
    LayoutBuilder at(pictures);
    frame(at, w, addHeight);

    // The heading starts 200 inside the left edge and 100 below the title bar, at its measured
    // size.
    const TwipRect heading =
        at.box(N::label1, {at[N::imgOptL].left + 200, at[N::imgOptTitleL].height + 100,
                           measures.heading.width(), measures.heading.height()});
    const int groupLeft = at[N::imgOptL].left + 200;
    // Both groups span from groupLeft to a right-top corner 300 left of the right edge.
    const int groupRightLeft = at[N::imgOptR].left - 300;
    groupBorder(at, N::titleGroup, groupLeft, groupRightLeft, heading.bottom() + 50);
    // The address group starts 50 below the title group's bottom-left corner.
    groupBorder(at, N::addressGroup, groupLeft, groupRightLeft,
                at[N::titleGroup.leftBottom].bottom() + 50);
    groupList(at, N::titleGroup);
    groupList(at, N::addressGroup);

    // The top of the address group's bottom side anchors everything below it.
    const int group2Bottom = at[N::imgFrmBL2].top;
    const TwipRect addressCaption =
        at.box(N::label2, {at[N::imgFrmLL2].left, group2Bottom + 150,
                           measures.addressCaption.width(), measures.addressCaption.height()});
    const int rowLeft = addressCaption.right() + 50;
    // The address row's right end is placed so its right edge meets the address group's right
    // side's right edge.
    textRow(at, N::addressRow, group2Bottom + 100, rowLeft,
            at[N::imgFrmRL2].right() - at.size(K::win_text_right4).width());

    const TwipRect nameCaption =
        at.box(N::label3, {addressCaption.left, addressCaption.bottom() + 150,
                           measures.nameCaption.width(), measures.nameCaption.height()});
    // The category box keeps its measured size, its right edge 200 from the dialog's right and 50
    // above the name caption; with w 4800 and a 1000-wide box it starts at 3600.
    const TwipRect category =
        at.box(N::combo1, {w - measures.categoryBox.width() - 200, nameCaption.top - 50,
                           measures.categoryBox.width(), measures.categoryBox.height()});
    // The name row's right end stops short of the category box by a right-side width, its own
    // width and 100 more.
    textRow(at, N::nameRow, nameCaption.top - 50, rowLeft,
            category.left - at[N::imgFrmRL2].width - at.size(K::win_text_right4).width() - 100);

    commandRow(at, w, 1200);
    return {w, addHeight, at.layout()};
}

Sized editing(const SkinSizes& pictures, const Measures& measures) {
    const int w = editWidth;
    LayoutBuilder at(pictures);
    frame(at, w, editHeight);

    const int titleHeight = at[N::imgOptTitleL].height;
    const TwipRect addressCaption =
        at.box(N::label2, {200, titleHeight + 350, measures.addressCaption.width(),
                           measures.addressCaption.height()});
    const int rowLeft = addressCaption.right() + 50;
    // In the edit layout both rows end 200 inside the right edge.
    const int rightLeft = at[N::imgOptR].left - at.size(K::win_text_right4).width() - 200;
    textRow(at, N::addressRow, titleHeight + 300, rowLeft, rightLeft);

    const TwipRect nameCaption =
        at.box(N::label3, {addressCaption.left, addressCaption.bottom() + 250,
                           measures.nameCaption.width(), measures.nameCaption.height()});
    // The name row lines up with the address row's left end, not with its caption.
    textRow(at, N::nameRow, nameCaption.top - 50, at[N::imgTxtL].left, rightLeft);

    commandRow(at, w, 1000);
    return {w, editHeight, at.layout()};
}

Sized about(QSize pictureTwips) {
    // The about layout places nothing; the dialog takes the picture's size.
    return {pictureTwips.width(), pictureTwips.height(), Layout()};
}

} // namespace DialogLayout
