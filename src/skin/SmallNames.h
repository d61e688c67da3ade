#pragma once

#include "Layout.h"

// The object names of the small window frmSmall and its controls, in the order its layout
// places them. The constants are the names themselves, so the layout reads as the design.
namespace SmallNames {

inline constexpr ControlName frmSmall{"frmSmall"};

inline constexpr ControlName smaWebBro{"SmaWebBro"};
inline constexpr ControlName picSmaMsg{"PicSmaMsg"};
inline constexpr ControlName imgSmaLa{"ImgSmaLa"};
inline constexpr ControlName imgSmaMnua{"ImgSmaMnua"};
inline constexpr ControlName picture1{"Picture1"};
inline constexpr ControlName imgSmaTxt1La{"ImgSmaTxt1La"};
inline constexpr ControlName imgSmaTxt1Ra{"ImgSmaTxt1Ra"};
inline constexpr ControlName imgSmaTxt1Ma{"ImgSmaTxt1Ma"};
inline constexpr ControlName combo1{"Combo1"};
inline constexpr ControlName txtFenLai{"TxtFenLai"};
inline constexpr ControlName imgSmaMa{"ImgSmaMa"};
inline constexpr ControlName picture2{"Picture2"};
inline constexpr ControlName imgSmaTxt2La{"ImgSmaTxt2La"};
inline constexpr ControlName imgSmaTxt2Ra{"ImgSmaTxt2Ra"};
inline constexpr ControlName imgSmaTxt2Ma{"ImgSmaTxt2Ma"};
inline constexpr ControlName txtWaZi{"TxtWaZi"};
inline constexpr ControlName combo2{"Combo2"};
inline constexpr ControlName imgSmaBra{"ImgSmaBra"};
inline constexpr ControlName imgSmaJla{"ImgSmaJla"};
inline constexpr ControlName picture3{"Picture3"};
inline constexpr ControlName imgSmaTxt3La{"ImgSmaTxt3La"};
inline constexpr ControlName imgSmaTxt3Ra{"ImgSmaTxt3Ra"};
inline constexpr ControlName imgSmaTxt3Ma{"ImgSmaTxt3Ma"};
inline constexpr ControlName txtSoS{"TxtSoS"};
inline constexpr ControlName image1{"Image1"};
inline constexpr ControlName combo3{"Combo3"};
inline constexpr ControlName imgSmaRa{"ImgSmaRa"};
inline constexpr ControlName imgSmaClosea{"ImgSmaClosea"};
inline constexpr ControlName imgSmaMina{"ImgSmaMina"};
inline constexpr ControlName imgSmaTopa{"ImgSmaTopa"};
inline constexpr ControlName imgSmaBottona{"ImgSmaBottona"};

// Not laid out: the Enter-key button.
inline constexpr ControlName command1{"Command1"};

// A panel of the strip: the panel itself, its three pieces, its text box and the combo box
// behind it.
struct Panel {
    ControlName panel;
    ControlName left;
    ControlName middle;
    ControlName arrow;
    ControlName textBox;
    ControlName list;
};

inline constexpr Panel categoryPanel{picture1,     imgSmaTxt1La, imgSmaTxt1Ma,
                                     imgSmaTxt1Ra, txtFenLai,    combo1};
inline constexpr Panel entryPanel{picture2,     imgSmaTxt2La, imgSmaTxt2Ma,
                                  imgSmaTxt2Ra, txtWaZi,      combo2};
inline constexpr Panel searchPanel{picture3,     imgSmaTxt3La, imgSmaTxt3Ma,
                                   imgSmaTxt3Ra, txtSoS,       combo3};

} // namespace SmallNames
