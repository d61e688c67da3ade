/*
 * Names each object of the main window once, as a ControlName built from the object's name text,
 * so code that finds or places a control uses a constant instead of repeating the text. The text,
 * not the C++ identifier, is what names the object. An identifier can be renamed freely, while
 * changing a text makes the constant name a different object. Being inline constexpr, each
 * constant is a single definition shared by every file that includes this header.
 */
#pragma once

#include "Layout.h"

// The object names of the main window frmMain and its controls, in the order its layout
// places them. The constants are the names themselves, so the layout reads as the design.
namespace MainNames {

// The window's own name text is the only one starting in lower case, so it matches only exactly as
// written here.
inline constexpr ControlName frmMain{"frmMain"};

// The web view and message picture come first, then the title bar's three pieces, the two side
// pieces and the bottom bar's three pieces.
inline constexpr ControlName webBro{"WebBro"};
inline constexpr ControlName picMsg{"PicMsg"};
inline constexpr ControlName imgTitleLeft{"ImgTitleLeft"};
inline constexpr ControlName imgTitleRight{"ImgTitleRight"};
inline constexpr ControlName imgTitleMain{"ImgTitleMain"};
inline constexpr ControlName imgWindowsLeft{"ImgWindowsLeft"};
inline constexpr ControlName imgWindowsRight{"ImgWindowsRight"};
inline constexpr ControlName imgBottonLeft{"ImgBottonLeft"};
inline constexpr ControlName imgBottonRight{"ImgBottonRight"};
inline constexpr ControlName imgBottonMain{"ImgBottonMain"};
inline constexpr ControlName imgTitleClose{"ImgTitleClose"};
inline constexpr ControlName imgTitleMin{"ImgTitleMin"};
// The first frame set: eight frame pieces, the heading label, three text pieces and two command
// images. The second set below repeats this with suffix 2 and adds ImgFra2ComName.
inline constexpr ControlName imgFrmLO1{"ImgFrmLO1"};
inline constexpr ControlName imgFrmLL1{"ImgFrmLL1"};
inline constexpr ControlName imgFrmLB1{"ImgFrmLB1"};
inline constexpr ControlName imgFrmRO1{"ImgFrmRO1"};
inline constexpr ControlName imgFrmBL1{"ImgFrmBL1"};
inline constexpr ControlName imgFrmRB1{"ImgFrmRB1"};
inline constexpr ControlName imgFrmRL1{"ImgFrmRL1"};
inline constexpr ControlName imgFrmOL1{"ImgFrmOL1"};
inline constexpr ControlName labFra1Head{"LabFra1Head"};
inline constexpr ControlName imgFrmTxtL1{"ImgFrmTxtL1"};
inline constexpr ControlName imgFrmTxtR1{"ImgFrmTxtR1"};
inline constexpr ControlName imgFrmTxtM1{"ImgFrmTxtM1"};
inline constexpr ControlName imgFra1ComAdd{"ImgFra1ComAdd"};
inline constexpr ControlName imgFra1ComDel{"ImgFra1ComDel"};
inline constexpr ControlName imgFrmLO2{"ImgFrmLO2"};
inline constexpr ControlName imgFrmLL2{"ImgFrmLL2"};
inline constexpr ControlName imgFrmLB2{"ImgFrmLB2"};
inline constexpr ControlName imgFrmRO2{"ImgFrmRO2"};
inline constexpr ControlName imgFrmBL2{"ImgFrmBL2"};
inline constexpr ControlName imgFrmRB2{"ImgFrmRB2"};
inline constexpr ControlName imgFrmRL2{"ImgFrmRL2"};
inline constexpr ControlName imgFrmOL2{"ImgFrmOL2"};
inline constexpr ControlName labFra2Head{"LabFra2Head"};
inline constexpr ControlName imgFrmTxtL2{"ImgFrmTxtL2"};
inline constexpr ControlName imgFrmTxtR2{"ImgFrmTxtR2"};
inline constexpr ControlName imgFrmTxtM2{"ImgFrmTxtM2"};
inline constexpr ControlName imgFra2ComAdd{"ImgFra2ComAdd"};
inline constexpr ControlName imgFra2ComDel{"ImgFra2ComDel"};
inline constexpr ControlName imgFra2ComName{"ImgFra2ComName"};
inline constexpr ControlName imgTextL{"ImgTextL"};
inline constexpr ControlName imgTextR{"ImgTextR"};
inline constexpr ControlName imgTextM{"ImgTextM"};
inline constexpr ControlName imgComBar{"ImgComBar"};
inline constexpr ControlName imgComSave{"ImgComSave"};
inline constexpr ControlName imgComOpt{"ImgComOpt"};
inline constexpr ControlName imgComSkin{"ImgComSkin"};
inline constexpr ControlName imgComMin{"ImgComMin"};
// The third frame set has the same eight frame pieces, but ImgFrmBL3 comes last instead of after
// the RO piece. It has no heading, text pieces or command images.
inline constexpr ControlName imgFrmLO3{"ImgFrmLO3"};
inline constexpr ControlName imgFrmLL3{"ImgFrmLL3"};
inline constexpr ControlName imgFrmLB3{"ImgFrmLB3"};
inline constexpr ControlName imgFrmRO3{"ImgFrmRO3"};
inline constexpr ControlName imgFrmRB3{"ImgFrmRB3"};
inline constexpr ControlName imgFrmRL3{"ImgFrmRL3"};
inline constexpr ControlName imgFrmOL3{"ImgFrmOL3"};
inline constexpr ControlName imgFrmBL3{"ImgFrmBL3"};
inline constexpr ControlName picture1{"Picture1"};
inline constexpr ControlName list2{"List2"};
// There is one label for each of the ten command images above, with a matching name. All the
// labels come after all the images, so in this order every image is placed before its label.
inline constexpr ControlName labFra1ComAdd{"LabFra1ComAdd"};
inline constexpr ControlName labFra1ComDel{"LabFra1ComDel"};
inline constexpr ControlName labFra2ComAdd{"LabFra2ComAdd"};
inline constexpr ControlName labFra2ComDel{"LabFra2ComDel"};
inline constexpr ControlName labFra2ComName{"LabFra2ComName"};
inline constexpr ControlName labComBar{"LabComBar"};
inline constexpr ControlName labComSave{"LabComSave"};
inline constexpr ControlName labComOpt{"LabComOpt"};
inline constexpr ControlName labComSkin{"LabComSkin"};
inline constexpr ControlName labComMin{"LabComMin"};
inline constexpr ControlName txtWZ{"TxtWZ"};
inline constexpr ControlName txtFile{"TxtFile"};
inline constexpr ControlName txtFL{"TxtFL"};
inline constexpr ControlName labMsg{"LabMsg"};

// Not laid out: the Enter-key button, the drop-down panel and its rows.
inline constexpr ControlName command1{"Command1"};
inline constexpr ControlName picMnu1{"PicMnu1"};
inline constexpr ControlName txtFileName{"TxtFileName"};

} // namespace MainNames
