/*
 * Converts between GBK bytes and Qt's UTF-16 text, and straight from GBK to UTF-8, through the two
 * GbkTables lookups: pairToChar for double-byte codes and charToCode for the way back. Each
 * decoder walks the bytes once and copies ASCII runs in bulk. A lead and trail byte become one
 * character when pairChar finds one, and byte 0x80 becomes U+20AC when the table encodes the euro
 * sign there; any other byte is escaped or replaced. byteOffsetOf steps through the bytes the same
 * way without writing anything. holds, unheld and encodeExactly all encode, decode again and
 * compare the result.
 */
#include "Codec.h"

#include "GbkTables.h"

#include <QList>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Adding a byte 0x80..0xFF gives a placeholder U+DC80..U+DCFF, which encodeTo turns back into that
// same byte.
constexpr char16_t escapeBase = 0xDC00;

// Zero means no character. A lead byte below the table's first lead, or 0xFF, has no row; each row
// holds 256 entries indexed by the trail byte.
char16_t pairChar(uchar lead, uchar trail) {
    if (lead < GbkTables::leadFirst || lead == 0xFF)
        return 0;
    return GbkTables::pairToChar[(lead - GbkTables::leadFirst) * 256 + trail];
}

} // namespace

QString Codec::decode(QByteArrayView bytes) {
    const bool euro = GbkTables::charToCode[0x20AC] == 0x80;
    // Each byte yields at most one character, and a pair yields one character for two bytes, so
    // bytes.size() units always suffice; the truncate at the end cuts off what was not written.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(text.data());
    char16_t* out = start;
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = in + bytes.size();
    while (in < end) {
        // Runs of ASCII, sixteen bytes at a time where SSE2 widens them, then eight.
#if defined(__SSE2__)
        while (end - in >= 16) {
            const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            // A set mask bit means some byte is 0x80 or above, so this loop stops and the slower
            // paths take over. Unpacking against zero widens each byte to a 16-bit character.
            if (_mm_movemask_epi8(sixteen) != 0)
                break;
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(sixteen, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(sixteen, zero));
            out += 16;
            in += 16;
        }
#endif
        uint64_t eight;
        // memcpy reads the eight bytes without needing alignment. The mask tests the top bit of
        // every byte.
        while (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080u) == 0)) {
            for (int k = 0; k < 8; ++k)
                out[k] = in[k];
            out += 8;
            in += 8;
        }
        if (in == end)
            break;
        // A lead byte that is the last byte finds no trail and is escaped.
        const uchar b = *in++;
        if (b < 0x80) {
            *out++ = b;
        } else if (b == 0x80 && euro) {
            *out++ = 0x20AC;
        } else if (const char16_t c = in < end ? pairChar(b, *in) : 0) {
            *out++ = c;
            ++in;
        } else {
            *out++ = char16_t(escapeBase + b);
        }
    }
    text.truncate(out - start);
    return text;
}

char* Codec::decodeToUtf8(QByteArrayView bytes, char* out) {
    const bool euro = GbkTables::charToCode[0x20AC] == 0x80;
    const uchar* in = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = in + bytes.size();
    while (in < end) {
        // Runs of ASCII, eight bytes at a time.
        uint64_t eight;
        while (end - in >= 8 && (std::memcpy(&eight, in, 8), (eight & 0x8080808080808080u) == 0)) {
            std::memcpy(out, in, 8);
            out += 8;
            in += 8;
        }
        if (in == end)
            break;
        const uchar b = *in++;
        char16_t c = b;
        if (b >= 0x80) {
            if (b == 0x80 && euro) {
                c = 0x20AC;
            } else if (const char16_t pair = in < end ? pairChar(b, *in) : 0) {
                c = pair;
                ++in;
            } else {
                // U+FFFD stands where decode would write a placeholder.
                c = 0xFFFD;
            }
        }
        // Every character here is below 0x10000, so one to three UTF-8 bytes suffice. For example,
        // U+20AC gives 0xE2 0x82 0xAC.
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | c >> 6);
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xE0 | c >> 12);
            *out++ = char(0x80 | (c >> 6 & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

QByteArray Codec::encode(QStringView text) {
    // Two bytes per UTF-16 unit is the most encodeTo writes for one unit.
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    bytes.truncate(encodeTo(text, bytes.data()) - bytes.constData());
    return bytes;
}

char* Codec::encodeTo(QStringView text, char* out) {
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in < end) {
        // Runs of ASCII, four characters at a time.
        uint64_t four;
        // Four 16-bit units are read as one 64-bit word; the mask gives zero only when every unit
        // is below 0x80.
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
        } else if (const uint16_t code = GbkTables::charToCode[c]; code >= 0x100) {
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

qsizetype Codec::byteOffsetOf(QByteArrayView bytes, qsizetype n) {
    const bool euro = GbkTables::charToCode[0x20AC] == 0x80;
    const uchar* const start = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* const end = start + bytes.size();
    const uchar* in = start;
    for (; n > 0 && in < end; --n) {
        const uchar b = *in++;
        // This follows decode's rule: a byte 0x80 or above takes its next byte along when the two
        // form a pair, unless it is 0x80 read as the euro sign. For example, 'A' followed by a
        // valid pair with n = 2 gives 3.
        if (b >= 0x80 && !(b == 0x80 && euro) && in < end && pairChar(b, *in))
            ++in;
    }
    return in - start;
}

std::optional<QByteArray> Codec::encodeExactly(QStringView text) {
    QByteArray bytes = encode(text);
    // A character written as '?', or coded to a different character, decodes differently, so this
    // comparison catches both cases. Placeholders come through the round trip unchanged.
    if (decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

bool Codec::holds(char32_t character) {
    // A QChar holds one UTF-16 unit, so characters above U+FFFF and surrogates are refused before
    // the round trip; the placeholders are surrogates too.
    if (character > 0xffff || (character >= 0xd800 && character < 0xe000))
        return false;
    const QChar single(character);
    return decode(encode(QStringView(&single, 1))) == single;
}

QString Codec::unheld(QStringView text) {
    QString refused;
    // toUcs4 gives whole code points, so a character above U+FFFF is reported once rather than as
    // two halves.
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        // contains scans what has been gathered so far, so each refused character appears once, in
        // first-seen order.
        if (!holds(character) && !refused.contains(one))
            refused += one;
    }
    return refused;
}

std::optional<QChar> Codec::decodePair(uchar lead, uchar trail) {
    if (char16_t c = pairChar(lead, trail))
        return QChar(c);
    return std::nullopt;
}
