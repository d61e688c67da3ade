#pragma once

#include <QColor>
#include <QStringView>
#include <optional>

// Colour values of skin.ini: a 32-bit whole number in decimal or after "&H" in hexadecimal,
// laid out 0x00BBGGRR (red in the low byte).
class SkinColor {
public:
    // nullopt when the text is not such a number.
    static std::optional<QColor> fromText(QStringView text);
};
