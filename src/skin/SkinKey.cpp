/*
 * Describes each skin key by a row in a fixed table: its skin.ini name, plus the store control
 * name and index under which its picture is reached. Row lookups go by the key's slot, so name,
 * storeControl and storeIndex all read the same row. section and isPicture depend only on whether
 * the key is one of the three colour keys. The colour parser is also defined here.
 */
#include "SkinKey.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// The control is empty for the three colour keys, which have no picture.
struct KeyRow {
    const char* key;
    const char* control;
    int index;
};

// Row i describes the key in slot i, so the rows must stay in SkinKeys' slot order. ImgPic's
// indices run from 1 to 8 while every other control starts at 0, so control(name, index) needs the
// index exactly as written here.
constexpr std::array<KeyRow, SkinKeys::count> rows{{
    {"title1", "ImgPic", 1},
    {"title2", "ImgPic", 2},
    {"title3", "ImgPic", 3},
    {"win_left", "ImgPic", 4},
    {"win_right", "ImgPic", 5},
    {"botton1", "ImgPic", 6},
    {"botton2", "ImgPic", 7},
    {"botton3", "ImgPic", 8},
    {"win_close1", "Image9", 0},
    {"win_close2", "Image9", 1},
    {"win_close3", "Image9", 2},
    {"win_min1", "Image10", 0},
    {"win_min2", "Image10", 1},
    {"win_min3", "Image10", 2},
    {"win_button1", "ImgCom", 0},
    {"win_button2", "ImgCom", 1},
    {"win_button3", "ImgCom", 2},
    {"win_buttons1", "ImgCom1", 0},
    {"win_buttons2", "ImgCom1", 1},
    {"win_buttons3", "ImgCom1", 2},
    {"win_cape1", "ImgCape1", 0},
    {"win_cape2", "ImgCape2", 0},
    {"win_cape3", "ImgCape3", 0},
    {"win_cape4", "ImgCape4", 0},
    {"win_left_line", "ImgLeftLine", 0},
    {"win_on_line", "ImgOnLine", 0},
    {"win_text_left", "ImgTxtL", 0},
    {"win_text_mid", "ImgTxtM", 0},
    {"win_text_right1", "ImgTxtR", 0},
    {"win_text_right2", "ImgTxtR", 1},
    {"win_text_right3", "ImgTxtR", 2},
    {"win_text_right4", "ImgTxtR", 3},
    {"small_win_left", "ImgSmaPic", 0},
    {"small_win_mnu1", "ImgSmaMnu", 0},
    {"small_win_mnu2", "ImgSmaMnu", 1},
    {"small_win_mnu3", "ImgSmaMnu", 2},
    {"small_win_text_left", "ImgSmaPic", 1},
    {"small_win_text_mid", "ImgSmaPic", 2},
    {"small_win_text_right1", "ImgSmaTxtR", 0},
    {"small_win_text_right2", "ImgSmaTxtR", 1},
    {"small_win_text_right3", "ImgSmaTxtR", 2},
    {"small_win_min", "ImgSmaPic", 3},
    {"small_win_browse1", "ImgSmaBr", 0},
    {"small_win_browse2", "ImgSmaBr", 1},
    // The search button's sets cross over: comr goes to ImgSmaL, coml to ImgSmaR.
    {"small_win_comr1", "ImgSmaL", 0},
    {"small_win_comr2", "ImgSmaL", 1},
    {"small_win_comr3", "ImgSmaL", 2},
    {"small_win_coml1", "ImgSmaR", 0},
    {"small_win_coml2", "ImgSmaR", 1},
    {"small_win_coml3", "ImgSmaR", 2},
    {"small_win_right", "ImgSmaPic", 4},
    {"small_win_close1", "ImgSmaClose", 0},
    {"small_win_close2", "ImgSmaClose", 1},
    {"small_win_close3", "ImgSmaClose", 2},
    {"small_win_min1", "ImgSmaMin", 0},
    {"small_win_min2", "ImgSmaMin", 1},
    {"small_win_min3", "ImgSmaMin", 2},
    {"win_forecolor", "", 0},
    {"win_comcolor", "", 0},
    {"win_backcolor", "", 0},
    {"botton4", "ImgBottonLine", 0},
}};

// std::array::at checks the slot against the table size and throws std::out_of_range past it.
const KeyRow& row(SkinKey key) {
    return rows.at(SkinKeys::slot(key));
}

} // namespace

QString SkinKeys::name(SkinKey key) {
    return QString::fromLatin1(row(key).key);
}

QString SkinKeys::section(SkinKey key) {
    return isPicture(key) ? QStringLiteral("folder") : QStringLiteral("color");
}

bool SkinKeys::isPicture(SkinKey key) {
    // Colour keys are tested by key, not by slot range, because botton4 sits after the three
    // colours in the table.
    return key != SkinKey::win_forecolor && key != SkinKey::win_comcolor &&
           key != SkinKey::win_backcolor;
}

// Gives the 58 picture key names in slot order, with botton4 last.
QStringList SkinKeys::pictureNames() {
    QStringList names;
    for (int slot = 0; slot < count; ++slot) {
        if (isPicture(at(slot)))
            names.append(name(at(slot)));
    }
    return names;
}

QString SkinKeys::storeControl(SkinKey key) {
    return QString::fromLatin1(row(key).control);
}

int SkinKeys::storeIndex(SkinKey key) {
    return row(key).index;
}

std::optional<QColor> SkinColor::fromText(QStringView text) {
    const QStringView trimmed = Spaces::trim(text);
    bool ok = false;
    qint64 value = 0;
    if (trimmed.startsWith(u"&H", Qt::CaseInsensitive)) {
        const QStringView digits = trimmed.mid(2);
        const bool hexDigits = std::all_of(digits.begin(), digits.end(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
        });
        // Every character must be a hex digit, so a sign or a space after &H is refused. At most
        // eight digits keeps the value within 32 bits.
        if (digits.isEmpty() || digits.size() > 8 || !hexDigits)
            return std::nullopt;
        value = digits.toLongLong(&ok, 16);
    } else {
        value = trimmed.toLongLong(&ok, 10);
        // A negative decimal is accepted down to the qint32 minimum; the quint32 cast below wraps
        // it, so -1 reads as 0xFFFFFFFF.
        ok = ok && value >= std::numeric_limits<qint32>::min() &&
             value <= std::numeric_limits<quint32>::max();
    }
    if (!ok)
        return std::nullopt;
    const auto bgr = static_cast<quint32>(value);
    // &HFF gives red 255, green 0 and blue 0; any top byte is ignored.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
