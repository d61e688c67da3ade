// Writes the pinyin and folding tables (find/UnihanTables.h) as a C++ source file, from
// Unicode's Unihan data and UnicodeData.txt as Debian's unicode-data ships them, for the Han
// characters GBK holds.
//
// Readings are the modern ones: kTGHZ2013 with kMandarin where kTGHZ2013 has the character,
// else kXHC1983 with kMandarin, else kMandarin alone; tones dropped, ü written v. kHanyuPinyin
// is left out: it carries archaic readings that would find names nobody reads so.
#include "platform/Codec.h"

#include <QString>
#include <algorithm>
#include <bzlib.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The hanReadings and hanSimplified tables hold one row for each code point from hanFirst to
// hanLast, indexed by c - hanFirst, whether or not GBK holds it.
constexpr char32_t hanFirst = 0x4E00;
constexpr char32_t hanLast = 0x9FA5;
// This is the number of readings kept per character; each written row is padded with 0 up to this
// count.
constexpr size_t maxReadings = 4;
// It gets "ling" by hand in main.
constexpr char32_t ideographicZero = 0x3007; // 〇, which Unihan gives no reading

// Holds the raw values of the four Unihan fields read; a field stays empty when the data has no
// line for it.
struct Fields {
    std::string mandarin, tghz2013, xhc1983, simplified;
};

// Appends the whole decompressed file to text. It returns true only when the bzip2 stream reached
// its end.
bool readBzip2(const std::string& path, std::string& text) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        std::perror(path.c_str());
        return false;
    }
    int error = BZ_OK;
    // A failed open leaves error non-zero, so the read loop never runs.
    BZFILE* bz = BZ2_bzReadOpen(&error, file, 0, 0, nullptr, 0);
    char buffer[1 << 16];
    while (error == BZ_OK) {
        const int n = BZ2_bzRead(&error, bz, buffer, sizeof buffer);
        // The call that hits BZ_STREAM_END still returns the last bytes, so those are appended
        // too.
        if (error == BZ_OK || error == BZ_STREAM_END)
            text.append(buffer, size_t(n));
    }
    BZ2_bzReadClose(nullptr, bz);
    std::fclose(file);
    if (error != BZ_STREAM_END)
        std::fprintf(stderr, "%s: bzip2 error %d\n", path.c_str(), error);
    return error == BZ_STREAM_END;
}

// "U+4E00" gives 0x4E00. Text without the "U+" prefix gives 0, so all such lines are gathered
// under key 0.
char32_t codePoint(const std::string& text) {
    return text.size() > 2 && text[0] == 'U' && text[1] == '+'
               ? char32_t(std::stoul(text.substr(2), nullptr, 16))
               : 0;
}

// Lines "U+XXXX<tab>field<tab>value" of the fields wanted.
void readFields(const std::string& text, std::map<char32_t, Fields>& fields) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        // Moving past the newline; after the last line start passes the end of the text and the
        // loop stops.
        start = end + 1;
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        // Skips blank and comment lines and any line with fewer than two tabs.
        if (line.empty() || line[0] == '#' || tab2 == std::string::npos)
            continue;
        const std::string field = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string value = line.substr(tab2 + 1);
        // operator[] creates an entry even for fields not wanted. The map therefore holds every
        // character in both files, and main later scans it for characters outside the range.
        Fields& f = fields[codePoint(line.substr(0, tab1))];
        // A later line of the same field for the same character overwrites the earlier value.
        if (field == "kMandarin")
            f.mandarin = value;
        else if (field == "kTGHZ2013")
            f.tghz2013 = value;
        else if (field == "kXHC1983")
            f.xhc1983 = value;
        else if (field == "kSimplifiedVariant")
            f.simplified = value;
    }
}

// Runs of spaces give empty pieces, which are skipped.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// "háng" -> "hang", "lüè" -> "lve"; empty when something other than a-z is left.
std::string toneless(const std::string& reading) {
    // NFD splits each tone mark off as a combining mark, so "háng" becomes h, a, U+0301, n, g.
    const QString decomposed =
        QString::fromStdString(reading).normalized(QString::NormalizationForm_D);
    std::string out;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const char16_t c = decomposed[i].unicode();
        // A u followed by a combining diaeresis is written v, and the diaeresis is consumed with
        // it.
        if (c == u'u' && i + 1 < decomposed.size() && decomposed[i + 1].unicode() == 0x0308) {
            out += 'v';
            ++i;
        } else if (c >= 0x0300 && c <= 0x036F) {
            continue; // tone marks and the circumflex of ê
        } else if (c >= u'a' && c <= u'z') {
            out += char(c);
        } else {
            // Anything else, such as an uppercase letter or a digit, empties the reading, and
            // readingsOf then drops it.
            return {};
        }
    }
    return out;
}

// The readings of a dictionary field: "131.140:háng 136.100:héng", a list after each colon.
void addDictionaryReadings(const std::string& value, std::vector<std::string>& out) {
    for (const std::string& word : words(value)) {
        // If there is no colon, npos + 1 wraps to 0, so the whole word is taken as the list.
        std::string list = word.substr(word.rfind(':') + 1);
        size_t start = 0;
        // Using <= takes the piece after the last comma: "háng,hàng" gives two entries.
        while (start <= list.size()) {
            size_t end = list.find(',', start);
            if (end == std::string::npos)
                end = list.size();
            out.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
}

std::vector<std::string> readingsOf(const Fields& f) {
    // kMandarin comes first, so its readings lead the order. Duplicates are dropped after the
    // tones are removed, so háng and hàng count once as "hang".
    std::vector<std::string> raw = words(f.mandarin);
    if (!f.tghz2013.empty())
        addDictionaryReadings(f.tghz2013, raw);
    else if (!f.xhc1983.empty())
        addDictionaryReadings(f.xhc1983, raw);
    std::vector<std::string> out;
    for (const std::string& reading : raw) {
        const std::string plain = toneless(reading);
        if (!plain.empty() && std::find(out.begin(), out.end(), plain) == out.end())
            out.push_back(plain);
    }
    // Any readings past the fourth are cut off, keeping the earliest.
    if (out.size() > maxReadings)
        out.resize(maxReadings);
    return out;
}

// The first simplified form GBK holds; none when the character is also its own.
char32_t simplifiedOf(char32_t c, const Fields& f) {
    // Returns 0 if c is listed anywhere among its simplified variants, even after a GBK-held one.
    // "U+4E7E U+5E72" for U+4E7E gives 0.
    char32_t first = 0;
    for (const std::string& word : words(f.simplified)) {
        const char32_t s = codePoint(word);
        if (s == c)
            return 0;
        if (!first && Codec::holds(s))
            first = s;
    }
    return first;
}

// Canonical singleton decompositions of the compatibility ideographs.
std::map<char32_t, char32_t> compatibilityForms(const std::string& unicodeDataPath) {
    std::map<char32_t, char32_t> out;
    FILE* file = std::fopen(unicodeDataPath.c_str(), "r");
    // A missing file gives an empty map, which main reports as an error.
    if (!file)
        return out;
    char line[512];
    while (std::fgets(line, sizeof line, file)) {
        std::vector<std::string> columns;
        std::string column;
        // Splits the line on ';'. The text after the last ';' is never pushed, but only columns 0
        // and 5 are used.
        for (const char* p = line; *p && *p != '\n'; ++p) {
            if (*p == ';') {
                columns.push_back(column);
                column.clear();
            } else {
                column += *p;
            }
        }
        // Keeps only singleton canonical decompositions: column 5 must hold one code point with no
        // space and no '<' tag.
        if (columns.size() < 6 || columns[5].empty() || columns[5].find(' ') != std::string::npos ||
            columns[5][0] == '<')
            continue;
        const char32_t c = char32_t(std::stoul(columns[0], nullptr, 16));
        if (c >= 0xF900 && c <= 0xFAFF)
            out[c] = char32_t(std::stoul(columns[5], nullptr, 16));
    }
    std::fclose(file);
    return out;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: unihan-tables <unicode data folder> <output.cpp>\n");
        return 2;
    }
    const std::string folder = argv[1];
    std::string readings, variants;
    // Both archives are required; readBzip2 has already printed why one failed.
    if (!readBzip2(folder + "/Unihan_Readings.txt.bz2", readings) ||
        !readBzip2(folder + "/Unihan_Variants.txt.bz2", variants))
        return 1;
    std::map<char32_t, Fields> fields;
    readFields(readings, fields);
    // Variants merge into the same per-character map as readings.
    readFields(variants, fields);
    const std::map<char32_t, char32_t> compatibility =
        compatibilityForms(folder + "/UnicodeData.txt");
    if (compatibility.empty()) {
        std::fprintf(stderr, "%s/UnicodeData.txt: no compatibility ideographs\n", folder.c_str());
        return 1;
    }

    std::map<char32_t, std::vector<std::string>> readingsByChar;
    std::map<char32_t, char32_t> folds;
    std::set<std::string> syllableSet;
    // take adds the syllables to the set. A character with no readings still gets an empty entry.
    auto take = [&](char32_t c, std::vector<std::string> list) {
        for (const std::string& s : list)
            syllableSet.insert(s);
        readingsByChar[c] = std::move(list);
    };
    for (char32_t c = hanFirst; c <= hanLast; ++c) {
        if (!Codec::holds(c))
            continue;
        take(c, readingsOf(fields[c]));
        if (const char32_t s = simplifiedOf(c, fields[c]))
            folds[c] = s;
    }
    take(ideographicZero, {"ling"});
    // A compatibility ideograph uses its own readings, else those of its unified form. It folds to
    // that form's simplified variant, else to the unified form itself.
    for (const auto& [c, unified] : compatibility) {
        if (!Codec::holds(c))
            continue;
        std::vector<std::string> own = readingsOf(fields[c]);
        take(c, own.empty() ? readingsOf(fields[unified]) : own);
        const char32_t s = simplifiedOf(unified, fields[unified]);
        folds[c] = s ? s : unified;
    }
    // Unified ideographs outside the range that GBK holds keep their own readings.
    for (const auto& [c, f] : fields) {
        // Takes only BMP characters not yet taken; characters in the range, and compatibility
        // ones, were handled above.
        if ((c < hanFirst || c > hanLast) && !readingsByChar.count(c) && c < 0x10000 &&
            Codec::holds(c))
            take(c, readingsOf(f));
    }

    // The set is sorted, so the vector is too, which lower_bound needs.
    const std::vector<std::string> syllables(syllableSet.begin(), syllableSet.end());
    // Ids are 1-based to match the "" entry written first, so 0 means an empty slot; with
    // syllables {"a","ai"}, "ai" gets id 2.
    auto idOf = [&](const std::string& s) {
        return unsigned(std::lower_bound(syllables.begin(), syllables.end(), s) -
                        syllables.begin() + 1);
    };
    auto writeReadings = [&](FILE* out, char32_t c) {
        // For range characters GBK does not hold, operator[] inserts an empty list and the row is
        // all zeros. The otherHan loop skips those entries.
        const std::vector<std::string>& list = readingsByChar[c];
        std::fprintf(out, "{");
        for (size_t i = 0; i < maxReadings; ++i)
            std::fprintf(out, "%u,", i < list.size() ? idOf(list[i]) : 0u);
        std::fprintf(out, "}");
    };

    FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    std::fprintf(out, "// Generated by tools/unihan-tables.\n#include \"find/UnihanTables.h\"\n\n");
    std::fprintf(out, "const char* const UnihanTables::syllables[] = {\"\",\n");
    for (size_t i = 0; i < syllables.size(); ++i)
        std::fprintf(out, "\"%s\",%s", syllables[i].c_str(), i % 12 == 11 ? "\n" : "");
    // The count includes the leading "" entry.
    std::fprintf(out, "};\nconst int UnihanTables::syllableCount = %zu;\n\n", syllables.size() + 1);
    std::fprintf(out, "const uint16_t UnihanTables::hanReadings[hanCount][maxReadings] = {\n");
    // Writes one row per code point, so the row index equals c - hanFirst.
    for (char32_t c = hanFirst; c <= hanLast; ++c) {
        writeReadings(out, c);
        std::fprintf(out, ",%s", (c - hanFirst) % 8 == 7 ? "\n" : "");
    }
    std::fprintf(out, "};\n\nconst char16_t UnihanTables::hanSimplified[hanCount] = {\n");
    for (char32_t c = hanFirst; c <= hanLast; ++c) {
        const auto fold = folds.find(c);
        // 0 marks a character with no fold.
        std::fprintf(out, "%u,%s", fold == folds.end() ? 0u : unsigned(fold->second),
                     (c - hanFirst) % 16 == 15 ? "\n" : "");
    }
    std::fprintf(out, "};\n\nconst UnihanTables::OtherHan UnihanTables::otherHan[] = {\n");
    int others = 0;
    // The map iterates in ascending code-point order, so otherHan is written sorted.
    for (const auto& [c, list] : readingsByChar) {
        if (c >= hanFirst && c <= hanLast)
            continue;
        const auto fold = folds.find(c);
        std::fprintf(out, "{%u, %u, ", unsigned(c),
                     fold == folds.end() ? 0u : unsigned(fold->second));
        writeReadings(out, c);
        std::fprintf(out, "},\n");
        ++others;
    }
    std::fprintf(out, "};\nconst int UnihanTables::otherHanCount = %d;\n", others);
    std::fprintf(stderr, "unihan-tables: %zu syllables, %d other characters\n", syllables.size(),
                 others);
    // The fclose result is checked, so a failed final flush exits with 1.
    return std::fclose(out) == 0 ? 0 : 1;
}
