/*
 * Decodes a byte body as one- and two-byte codes, with Codec supplying each pair, and stops early
 * once the clock shows the time allowed has passed.
 */
#include "PageDecoder.h"

#include "platform/Clock.h"
#include "platform/Codec.h"

#include <chrono>
#include <cmath>

namespace {

constexpr QChar replacementCharacter(0xFFFD);
constexpr long long secondsAllowed = 4; // stop once more than this many have passed

} // namespace

PageDecoder::PageDecoder(const Clock& clock) : clock_(clock) {}

QString PageDecoder::decode(const QByteArray& bytes) const {
    using namespace std::chrono;
    const auto seconds = [this] { return duration<double>(clock_.now()).count(); };
    const double start = std::round(seconds());

    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar byte = uchar(bytes[i]);
        if (byte < 0x80) {
            text.append(QLatin1Char(char(byte)));
        } else if (i + 1 < bytes.size()) {
            text.append(Codec::decodePair(byte, uchar(bytes[++i])).value_or(replacementCharacter));
        } else {
            text.append(replacementCharacter); // a lead byte cut off by the end of the body
        }
        // Because start is rounded, a start at 100.4 s stops once the clock reads 105, which is
        // 4.6 s in, and a start at 100.6 s stops only at 106.
        if (static_cast<long long>(seconds() - start) > secondsAllowed)
            break;
    }
    return text;
}
