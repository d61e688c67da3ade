#pragma once

#include <string>
#include <zlib.h>

// A gzip stream of zeros that inflates to mebibytes MiB from about a thousandth of that: every
// MiB is compressed on its own (a full flush), so one compressed MiB is repeated.
inline std::string gzipBomb(unsigned mebibytes) {
    constexpr unsigned mebibyte = 1u << 20;
    const std::string zeros(mebibyte, '\0');
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    const auto compress = [&](unsigned size, int flush) {
        std::string out(mebibyte, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        stream.avail_in = size;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = mebibyte;
        deflate(&stream, flush);
        out.resize(mebibyte - stream.avail_out);
        return out;
    };
    const std::string first = compress(mebibyte, Z_FULL_FLUSH); // the gzip header and one MiB
    const std::string next = compress(mebibyte, Z_FULL_FLUSH);
    std::string last = compress(0, Z_FINISH);
    deflateEnd(&stream);

    // The trailer holds the CRC and size of all the zeros, not only of those compressed here.
    const uLong crcOfMebibyte = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), mebibyte);
    uLong crc = crcOfMebibyte;
    for (unsigned i = 1; i < mebibytes; ++i)
        crc = crc32_combine(crc, crcOfMebibyte, mebibyte);
    const unsigned long long size = 1ull * mebibytes * mebibyte;
    last.resize(last.size() - 8);
    for (int i = 0; i < 4; ++i)
        last += char((crc >> (8 * i)) & 0xFF);
    for (int i = 0; i < 4; ++i)
        last += char((size >> (8 * i)) & 0xFF);

    std::string bomb = first;
    bomb.reserve(first.size() + next.size() * mebibytes + last.size());
    for (unsigned i = 1; i < mebibytes; ++i)
        bomb += next;
    return bomb + last;
}
