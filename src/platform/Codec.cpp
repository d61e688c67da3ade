#include "Codec.h"

#include <array>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace {

constexpr char16_t escapeBase = 0xDC00;
constexpr int leadFirst = 0x81;
constexpr int leadCount = 0xFE - leadFirst + 1;

// Lookup tables built once from the C library's CP936 converter. Only codes that survive
// a decode/encode round trip are kept; anything else is treated as invalid bytes.
struct GbkTables {
    std::vector<char16_t> pairToChar; // [lead - 0x81][trail], 0 = no character
    std::vector<uint16_t> charToCode; // [char], 0 = not encodable; single byte codes < 0x100
};

char16_t convertOne(iconv_t cd, const char* in, size_t inLength) {
    char* inPtr = const_cast<char*>(in);
    char16_t out[4] = {};
    char* outPtr = reinterpret_cast<char*>(out);
    size_t outLeft = sizeof(out);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLength, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
        inLength != 0 || sizeof(out) - outLeft != sizeof(char16_t))
        return 0;
    return out[0];
}

GbkTables buildTables() {
    GbkTables t;
    t.pairToChar.assign(leadCount * 256, 0);
    t.charToCode.assign(0x10000, 0);
    iconv_t cd = iconv_open("UTF-16LE", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return t;
    const char euro = char(0x80);
    if (char16_t c = convertOne(cd, &euro, 1))
        t.charToCode[c] = 0x80;
    for (int lead = leadFirst; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const char pair[2] = {char(lead), char(trail)};
            const char16_t c = convertOne(cd, pair, 2);
            if (c < 0x80 || (c >= 0xD800 && c <= 0xDFFF) || t.charToCode[c] != 0)
                continue; // a second code for the same character would not round-trip
            t.pairToChar[(lead - leadFirst) * 256 + trail] = c;
            t.charToCode[c] = uint16_t(lead << 8 | trail);
        }
    }
    iconv_close(cd);
    return t;
}

const GbkTables& tables() {
    static const GbkTables t = buildTables();
    return t;
}

char16_t pairChar(const GbkTables& t, uchar lead, uchar trail) {
    if (lead < leadFirst || lead == 0xFF)
        return 0;
    return t.pairToChar[(lead - leadFirst) * 256 + trail];
}

} // namespace

QString Codec::decode(QByteArrayView bytes) {
    const GbkTables& t = tables();
    const bool euro = t.charToCode[0x20AC] == 0x80;
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = in + bytes.size();
    while (in < end) {
        // Runs of ASCII, eight bytes at a time.
        uint64_t eight;
        while (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080u) == 0)) {
            for (int k = 0; k < 8; ++k)
                out[k] = in[k];
            out += 8;
            in += 8;
        }
        if (in == end)
            break;
        const uchar b = *in++;
        if (b < 0x80) {
            *out++ = b;
        } else if (b == 0x80 && euro) {
            *out++ = 0x20AC;
        } else if (const char16_t c = in < end ? pairChar(t, b, *in) : 0) {
            *out++ = c;
            ++in;
        } else {
            *out++ = char16_t(escapeBase + b);
        }
    }
    text.truncate(out - start);
    return text;
}

QByteArray Codec::encode(QStringView text) {
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    bytes.truncate(encodeTo(text, bytes.data()) - bytes.constData());
    return bytes;
}

char* Codec::encodeTo(QStringView text, char* out) {
    const GbkTables& t = tables();
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in < end) {
        // Runs of ASCII, four characters at a time.
        uint64_t four;
        while (end - in >= 4 && (std::memcpy(&four, in, 8), (four & 0xFF80FF80FF80FF80u) == 0)) {
            out[0] = char(in[0]);
            out[1] = char(in[1]);
            out[2] = char(in[2]);
            out[3] = char(in[3]);
            out += 4;
            in += 4;
        }
        if (in == end)
            break;
        const char16_t c = *in++;
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c >= escapeBase + 0x80 && c <= escapeBase + 0xFF) {
            *out++ = char(c - escapeBase);
        } else if (const uint16_t code = t.charToCode[c]; code >= 0x100) {
            *out++ = char(code >> 8);
            *out++ = char(code & 0xFF);
        } else if (code != 0) {
            *out++ = char(code);
        } else {
            *out++ = '?';
        }
    }
    return out;
}

std::optional<QChar> Codec::decodePair(uchar lead, uchar trail) {
    if (char16_t c = pairChar(tables(), lead, trail))
        return QChar(c);
    return std::nullopt;
}
