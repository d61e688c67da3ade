#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The 61 values of a skin.ini, in slot order. Each enumerator is named after its key.
enum class SkinKey {
    title1,
    title2,
    title3,
    win_left,
    win_right,
    botton1,
    botton2,
    botton3,
    win_close1,
    win_close2,
    win_close3,
    win_min1,
    win_min2,
    win_min3,
    win_button1,
    win_button2,
    win_button3,
    win_buttons1,
    win_buttons2,
    win_buttons3,
    win_cape1,
    win_cape2,
    win_cape3,
    win_cape4,
    win_left_line,
    win_on_line,
    win_text_left,
    win_text_mid,
    win_text_right1,
    win_text_right2,
    win_text_right3,
    win_text_right4,
    small_win_left,
    small_win_mnu1,
    small_win_mnu2,
    small_win_mnu3,
    small_win_text_left,
    small_win_text_mid,
    small_win_text_right1,
    small_win_text_right2,
    small_win_text_right3,
    small_win_min,
    small_win_browse1,
    small_win_browse2,
    small_win_comr1,
    small_win_comr2,
    small_win_comr3,
    small_win_coml1,
    small_win_coml2,
    small_win_coml3,
    small_win_right,
    small_win_close1,
    small_win_close2,
    small_win_close3,
    small_win_min1,
    small_win_min2,
    small_win_min3,
    win_forecolor,
    win_comcolor,
    win_backcolor,
    botton4,
};

// Where each key lives in skin.ini and which image store control holds its picture.
namespace SkinKeys {

constexpr int count = 61;

inline SkinKey at(int slot) {
    return static_cast<SkinKey>(slot);
}
inline int slot(SkinKey key) {
    return static_cast<int>(key);
}
QString name(SkinKey key);
// "folder" for pictures, "color" for the three colours.
QString section(SkinKey key);
bool isPicture(SkinKey key);
// The names of the picture keys in slot order (slots 0 to 56, then botton4).
QStringList pictureNames();
// The image store control of a picture key and its index, e.g. Image9(1) for win_close2.
QString storeControl(SkinKey key);
int storeIndex(SkinKey key);
// Picture `state` (1 normal, 2 hover, 3 pressed) of the family that starts at `first`.
inline SkinKey state(SkinKey first, int state) {
    return at(slot(first) + state - 1);
}

} // namespace SkinKeys

// Colour values of skin.ini: a 32-bit whole number in decimal or after "&H" in hexadecimal,
// laid out 0x00BBGGRR (red in the low byte).
namespace SkinColor {

// nullopt when the text is not such a number.
std::optional<QColor> fromText(QStringView text);

} // namespace SkinColor
