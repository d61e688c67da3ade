/*
 * Declares the quick-save dialog's control names and bundles them into two group borders and two
 * text rows that the dialog's layouts take whole. Each bundle lists names positionally, so the
 * initializer order of titleGroup, addressGroup, addressRow and nameRow must follow the field
 * order of Group and TextRow, or pieces land in the wrong place with no compile error. The number
 * suffix tells which group or row a piece belongs to.
 */
#pragma once

#include "Layout.h"

// The object names of the quick-save dialog frmOption and its controls, in the order its
// layouts place them. The constants are the names themselves, so the layouts read as the
// design.
namespace DialogNames {

// The dialog window itself, not laid out as a control.
inline constexpr ControlName frmOption{"frmOption"};

inline constexpr ControlName imgOptTitleL{"ImgOptTitleL"};
inline constexpr ControlName imgOptTitleR{"ImgOptTitleR"};
inline constexpr ControlName imgOptTitleM{"ImgOptTitleM"};
inline constexpr ControlName imgOptB{"ImgOptB"};
inline constexpr ControlName imgOptL{"ImgOptL"};
inline constexpr ControlName imgOptR{"ImgOptR"};
inline constexpr ControlName imgOptClose{"ImgOptClose"};
inline constexpr ControlName imgOptMin{"ImgOptMin"};
inline constexpr ControlName label1{"Label1"};
inline constexpr ControlName imgFrmLO1{"ImgFrmLO1"};
inline constexpr ControlName imgFrmRO1{"ImgFrmRO1"};
inline constexpr ControlName imgFrmLB1{"ImgFrmLB1"};
inline constexpr ControlName imgFrmRB1{"ImgFrmRB1"};
inline constexpr ControlName imgFrmLL1{"ImgFrmLL1"};
inline constexpr ControlName imgFrmRL1{"ImgFrmRL1"};
inline constexpr ControlName imgFrmOL1{"ImgFrmOL1"};
inline constexpr ControlName imgFrmBL1{"ImgFrmBL1"};
inline constexpr ControlName imgFrmLO2{"ImgFrmLO2"};
inline constexpr ControlName imgFrmRO2{"ImgFrmRO2"};
inline constexpr ControlName imgFrmLB2{"ImgFrmLB2"};
inline constexpr ControlName imgFrmRB2{"ImgFrmRB2"};
inline constexpr ControlName imgFrmLL2{"ImgFrmLL2"};
inline constexpr ControlName imgFrmRL2{"ImgFrmRL2"};
inline constexpr ControlName imgFrmOL2{"ImgFrmOL2"};
inline constexpr ControlName imgFrmBL2{"ImgFrmBL2"};
inline constexpr ControlName picListName{"PicListName"};
inline constexpr ControlName listName{"ListName"};
inline constexpr ControlName picListURL{"PicListURL"};
inline constexpr ControlName listURL{"ListURL"};
inline constexpr ControlName label2{"Label2"};
inline constexpr ControlName imgTxtL{"ImgTxtL"};
inline constexpr ControlName imgTxtR{"ImgTxtR"};
inline constexpr ControlName imgTxtM{"ImgTxtM"};
inline constexpr ControlName txtUrl{"TxtUrl"};
inline constexpr ControlName label3{"Label3"};
inline constexpr ControlName combo1{"Combo1"};
inline constexpr ControlName imgTxtL1{"ImgTxtL1"};
inline constexpr ControlName imgTxtR1{"ImgTxtR1"};
inline constexpr ControlName imgTxtM1{"ImgTxtM1"};
inline constexpr ControlName txtSM{"TxtSM"};
inline constexpr ControlName imgComOK{"ImgComOK"};
inline constexpr ControlName imgComCancel{"ImgComCancel"};
inline constexpr ControlName label4{"Label4"};
inline constexpr ControlName label5{"Label5"};

// A group border of eight pieces and the list inside it.
struct Group {
    // Corners are images at their own size; groupBorder places them first and fits the sides
    // between them.
    ControlName leftTop;
    ControlName rightTop;
    ControlName leftBottom;
    ControlName rightBottom;
    // The four sides are stretched between the corners they join.
    ControlName leftSide;
    ControlName rightSide;
    ControlName topSide;
    ControlName bottomSide;
    // The clipping container, placed below the top side.
    ControlName listArea;
    // The list inside listArea, larger than it so its edges are clipped.
    ControlName list;
};

// Field order maps LO, RO, LB and RB to the corners, LL and RL to the left and right sides, OL to
// the top side and BL to the bottom side.
inline constexpr Group titleGroup{imgFrmLO1, imgFrmRO1, imgFrmLB1, imgFrmRB1,   imgFrmLL1,
                                  imgFrmRL1, imgFrmOL1, imgFrmBL1, picListName, listName};
// Same mapping as titleGroup for the pieces numbered 2.
inline constexpr Group addressGroup{imgFrmLO2, imgFrmRO2, imgFrmLB2, imgFrmRB2,  imgFrmLL2,
                                    imgFrmRL2, imgFrmOL2, imgFrmBL2, picListURL, listURL};

// A box frame (left end, stretched middle, right end) and the text box inside it.
struct TextRow {
    ControlName left;
    ControlName middle;
    ControlName right;
    // The text box placed over the frame.
    ControlName box;
};

// The address row's pieces are read by both rows' boxes, so this row is placed first.
inline constexpr TextRow addressRow{imgTxtL, imgTxtM, imgTxtR, txtUrl};
// The name row's box is read by the command row to place OK and Cancel.
inline constexpr TextRow nameRow{imgTxtL1, imgTxtM1, imgTxtR1, txtSM};

} // namespace DialogNames
