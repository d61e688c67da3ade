/*
 * Parses a skin.ini colour number and takes its low three bytes as red, green and blue; the top
 * byte is dropped.
 */
#include "SkinColor.h"

#include "platform/Spaces.h"

#include <algorithm>
#include <limits>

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
        // A negative decimal wraps in the cast below, so -1 becomes 0xFFFFFFFF, which is white.
        ok = ok && value >= std::numeric_limits<qint32>::min() &&
             value <= std::numeric_limits<quint32>::max();
    }
    if (!ok)
        return std::nullopt;
    const auto bgr = static_cast<quint32>(value);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
