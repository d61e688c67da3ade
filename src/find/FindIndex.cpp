/*
 * Keeps every library file's entries in compact memory and answers typed finds over them. Each
 * File packs its distinct site names into one text and its addresses, folded and as written, into
 * one byte string. A Snapshot over the files, sorted by name, merges the folded names across
 * files, ranks every entry by visits, file and row, and lists each name's ranks. find tiers each
 * distinct name once against the query words, then takes ranks tier by tier and turns them into
 * results. Adding or dropping a file builds a new Snapshot but shares the untouched File objects.
 */
#include "FindIndex.h"

#include "find/FindQuery.h"
#include "find/Folding.h"
#include "find/PinyinMatch.h"
#include "library/DataFolder.h"
#include "library/EntryLine.h"
#include "platform/TextFile.h"

#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// An entry's folded address length carries this bit when the address as written follows it.
constexpr uint16_t writtenFollows = 0x8000;
// Folded addresses are cut to this many UTF-8 bytes so their length fits in the 15 bits below
// writtenFollows.
constexpr qsizetype maxFoldedAddress = 0x7FFF;
// Names and entries looked at between two looks at the stop token.
constexpr size_t stopCheckEvery = 8192;
// A tier of at most this many times the entries wanted is gathered name by name; a larger one
// is met soon enough walking the entries in rank order.
constexpr size_t sparseTier = 32;

template <typename T> size_t bytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

// An estimate: the list's slots, each string's UTF-16 capacity, and a fixed 16 bytes per string.
size_t bytesOf(const QStringList& list) {
    size_t bytes = size_t(list.capacity()) * sizeof(QString);
    for (const QString& s : list)
        bytes += size_t(s.capacity()) * sizeof(char16_t) + 16; // Qt's header of the text
    return bytes;
}

// A library file as read for the index: whether it is there, and its content when it could be
// read and parsed.
struct FileOnDisk {
    // True also when the file is there but could not be read or parsed, so callers can tell a
    // broken file from a missing one.
    bool exists = false;
    std::optional<LibraryContent> content;
};

// When reading fails the disk is asked whether the path exists; when the bytes are read, exists is
// true and content holds whatever parsing gives.
FileOnDisk readFile(const DataFolder& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const FileRead<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return {QFileInfo::exists(path), std::nullopt};
    return {true, LibraryFile::parseAs(name, *bytes)};
}

} // namespace

// One library file, packed: entries[row] is the file's entry at that row, so a result's row
// indexes the file's own entry list.
struct FindIndex::File {
    struct Entry {
        uint32_t name;    // into the file's distinct names
        uint32_t address; // where the entry's addresses start in addresses
        int32_t visits;
        // The low 15 bits are the folded address's byte count, at most maxFoldedAddress.
        uint16_t foldedLength; // with writtenFollows
        // The first UTF-16 unit of the entry's letter, or 0 when it has none.
        char16_t letter;
    };

    QString fileName;
    int categoryCount = 0;
    QStringList categoryNames;
    // The distinct site names as written, one after another.
    std::u16string nameText;
    // End of each distinct name in nameText: name i runs from nameEnds[i - 1], or 0 for the first,
    // up to nameEnds[i].
    std::vector<uint32_t> nameEnds;
    std::vector<Entry> entries;
    // Each entry's folded address in UTF-8, then the address as written when that differs.
    std::string addresses;

    // Walks the entries in file order, giving a site name a new id only the first time its exact
    // written text is seen, and appending each entry's address bytes right after the previous
    // entry's; writtenAddress relies on that.
    File(QString name, const LibraryContent& content)
        : fileName(std::move(name)), categoryCount(content.categoryCount),
          categoryNames(content.categoryNames) {
        QHash<QString, uint32_t> nameIds;
        const EntryList& list = content.entries;
        entries.reserve(size_t(list.size()));
        for (qsizetype row = 0; row < list.size(); ++row) {
            const QString line = list.at(row);
            const QString siteName = EntryLine::siteName(line);
            auto id = nameIds.constFind(siteName);
            if (id == nameIds.constEnd()) {
                id = nameIds.insert(siteName, uint32_t(nameEnds.size()));
                nameText.append(reinterpret_cast<const char16_t*>(siteName.constData()),
                                size_t(siteName.size()));
                nameEnds.push_back(uint32_t(nameText.size()));
            }
            const QStringView written = EntryLine::address(line);
            const QString folded = Folding::fold(written);
            const QByteArray foldedBytes = folded.toUtf8().left(maxFoldedAddress);
            const QStringView letter = EntryLine::letter(line);
            Entry entry{*id, uint32_t(addresses.size()), EntryLine::visits(line),
                        uint16_t(foldedBytes.size()),
                        letter.isEmpty() ? u'\0' : letter[0].unicode()};
            addresses.append(foldedBytes.constData(), size_t(foldedBytes.size()));
            // The written form is stored only when folding changed it, so an address that folding
            // leaves alone is held once.
            if (folded != written) {
                entry.foldedLength |= writtenFollows;
                addresses.append(written.toUtf8().toStdString());
            }
            entries.push_back(entry);
        }
        // Trims the growth slack, since bytes() counts capacity and the File stays unchanged from
        // here on.
        nameText.shrink_to_fit();
        nameEnds.shrink_to_fit();
        addresses.shrink_to_fit();
    }

    size_t nameCount() const { return nameEnds.size(); }
    // For example names "ab" and "cde" give nameText "abcde" and nameEnds {2, 5}; id 1 slices 3
    // units from 2.
    QStringView name(size_t id) const {
        const uint32_t start = id == 0 ? 0 : nameEnds[id - 1];
        return QStringView(nameText).sliced(start, nameEnds[id] - start);
    }

    std::string_view foldedAddress(size_t row) const {
        const Entry& e = entries[row];
        return std::string_view(addresses).substr(e.address, e.foldedLength & ~writtenFollows);
    }
    // The written bytes start right after the folded ones and end where the next entry's addresses
    // start, or at the end of addresses for the last entry.
    QString writtenAddress(size_t row) const {
        const Entry& e = entries[row];
        if (!(e.foldedLength & writtenFollows))
            return QString::fromUtf8(foldedAddress(row));
        const size_t start = e.address + (e.foldedLength & ~writtenFollows);
        const size_t end = row + 1 < entries.size() ? entries[row + 1].address : addresses.size();
        return QString::fromUtf8(std::string_view(addresses).substr(start, end - start));
    }
    size_t bytes() const {
        return sizeof(File) + bytesOf(categoryNames) + nameText.capacity() * sizeof(char16_t) +
               bytesOf(nameEnds) + bytesOf(entries) + addresses.capacity();
    }
};

namespace {

// How the words of a query find each distinct name of an index.
struct NameTiers {
    std::vector<uint8_t> tiers;       // a FindQuery::Tier each
    std::vector<uint32_t> wordsFound; // a bit for each word
    // The mask with one bit for each query word; a name every word finds has wordsFound equal to
    // it.
    uint32_t allWords = 0;
    // Only the name tiers, NameEqual through PinyinPart, have a slot here; AddressContains and
    // NoMatch have none.
    std::array<std::vector<uint32_t>, FindQuery::AddressContains> ofTier; // the names
    std::array<size_t, FindQuery::AddressContains> found{};               // their entries
};

} // namespace

// The files and, over all of them, the distinct folded site names and the entries in rank
// order.
struct FindIndex::Snapshot {
    // File index and row each take 16 bits here and in the sort key the constructor builds.
    struct Ranked {
        uint32_t name; // into the distinct folded names
        uint16_t file;
        uint16_t row;
    };

    std::vector<std::shared_ptr<const File>> files; // by name
    std::u16string foldedNames;
    // Name i runs from nameStarts[i] to nameStarts[i + 1], hence one more start than names.
    std::vector<uint32_t> nameStarts; // and the end of the last name
    // One per distinct folded name, so its size is the count of distinct names.
    std::vector<PinyinMatch::Letters> nameLetters;
    std::vector<uint32_t> nameRankStarts;         // where each name's ranks start in nameRanks
    std::vector<uint32_t> nameRanks;              // the ranks of each name's entries, ascending
    // An entry's index here is its rank; lower is better.
    std::vector<Ranked> ranked;                   // more visits first, then file, then row
    std::vector<FindQuery::Signature> signatures; // of each ranked entry's folded address

    // Three passes: give each distinct folded name an id and map every file's own name ids to it;
    // sort all entries by a packed key; then count-sort the ranks by name so each name's ranks
    // come out ascending.
    explicit Snapshot(std::vector<std::shared_ptr<const File>> byName) : files(std::move(byName)) {
        std::vector<std::vector<uint32_t>> globalNames(files.size());
        QHash<QString, uint32_t> ids;
        size_t total = 0;
        for (size_t f = 0; f < files.size(); ++f) {
            total += files[f]->entries.size();
            for (size_t n = 0; n < files[f]->nameCount(); ++n) {
                // Names written differently that fold to the same text share one id, across files
                // too.
                const QString folded = Folding::fold(files[f]->name(n));
                auto id = ids.constFind(folded);
                if (id == ids.constEnd()) {
                    id = ids.insert(folded, uint32_t(nameLetters.size()));
                    nameStarts.push_back(uint32_t(foldedNames.size()));
                    foldedNames.append(reinterpret_cast<const char16_t*>(folded.constData()),
                                       size_t(folded.size()));
                    nameLetters.push_back(PinyinMatch::lettersOf(folded));
                }
                globalNames[f].push_back(*id);
            }
        }
        nameStarts.push_back(uint32_t(foldedNames.size()));

        // Fewer visits, later file, later row: a larger key.
        std::vector<uint64_t> keys;
        keys.reserve(total);
        for (size_t f = 0; f < files.size(); ++f) {
            const std::vector<File::Entry>& entries = files[f]->entries;
            for (size_t row = 0; row < entries.size(); ++row)
                keys.push_back(uint64_t(uint32_t(INT32_MAX - entries[row].visits)) << 32 |
                               uint64_t(f) << 16 | row);
        }
        std::sort(keys.begin(), keys.end());
        ranked.reserve(total);
        signatures.reserve(total);
        nameRankStarts.assign(nameLetters.size() + 1, 0);
        for (const uint64_t key : keys) {
            const uint16_t f = uint16_t(key >> 16);
            const uint16_t row = uint16_t(key);
            const uint32_t name = globalNames[f][files[f]->entries[row].name];
            // Counts each name's entries one slot ahead, so the prefix sums below turn counts into
            // starts.
            ++nameRankStarts[name + 1];
            ranked.push_back({name, f, row});
            signatures.push_back(FindQuery::signatureOf(files[f]->foldedAddress(row)));
        }
        // Example: names with 2 and 1 entries give [0, 2, 1], then starts [0, 2, 3].
        for (size_t d = 0; d < nameLetters.size(); ++d)
            nameRankStarts[d + 1] += nameRankStarts[d];
        nameRanks.resize(total);
        // next[d] is where name d's next rank goes; filling in rank order keeps each name's ranks
        // ascending.
        std::vector<uint32_t> next(nameRankStarts.begin(), nameRankStarts.end() - 1);
        for (size_t g = 0; g < total; ++g)
            nameRanks[next[ranked[g].name]++] = uint32_t(g);
    }

    size_t entriesNamed(size_t name) const {
        return nameRankStarts[name + 1] - nameRankStarts[name];
    }

    QStringView foldedName(size_t id) const {
        return QStringView(foldedNames).sliced(nameStarts[id], nameStarts[id + 1] - nameStarts[id]);
    }

    // Each distinct name's tier (NoMatch unless every word finds it) and the words that find
    // it; nothing once stop is requested.
    std::optional<NameTiers> nameTiers(const FindQuery& query, std::stop_token stop) const {
        const int words = query.wordCount();
        // The shift is avoided at 32 words, where 1 << 32 is undefined; 3 words give 0b111.
        const uint32_t allWords = words == 32 ? UINT32_MAX : (uint32_t(1) << words) - 1;
        const size_t nameCount = nameLetters.size();
        NameTiers names;
        names.tiers.assign(nameCount, FindQuery::NoMatch);
        names.wordsFound.assign(nameCount, 0);
        names.allWords = allWords;
        for (size_t d = 0; d < nameCount; ++d) {
            if (d % stopCheckEvery == 0 && stop.stop_requested())
                return std::nullopt;
            const QStringView name = foldedName(d);
            // Tiers count up from best, so the largest among the words is the weakest and sets the
            // name's tier.
            uint8_t worst = 0;
            for (int w = 0; w < words; ++w) {
                const FindQuery::Tier tier = query.nameTier(w, name, nameLetters[d]);
                if (tier != FindQuery::NoMatch) {
                    names.wordsFound[d] |= uint32_t(1) << w;
                    worst = std::max<uint8_t>(worst, tier);
                }
            }
            // Only names every word finds get a name tier: NameEqual for one word and NameContains
            // for another gives NameContains. Their entries count toward that tier.
            if (names.wordsFound[d] == allWords) {
                names.tiers[d] = worst;
                names.found[worst] += entriesNamed(d);
                names.ofTier[worst].push_back(uint32_t(d));
            }
        }
        return names;
    }

    // The first need ranks of the entries whose name is of the tier, into ranks; false once
    // stop is requested.
    bool takeByName(const NameTiers& names, FindQuery::Tier tier, size_t need, size_t sparse,
                    std::vector<uint32_t>& ranks, std::stop_token stop) const {
        // With sparse at sparseTier times the wanted count, 672 when 21 are wanted, the names'
        // rank lists are gathered and partly sorted; the caller keeps need at most found[tier], so
        // there are enough ranks to cut to need.
        if (names.found[tier] <= sparse) {
            // Few entries: each name's ranks, merged.
            for (const uint32_t d : names.ofTier[tier])
                ranks.insert(ranks.end(), nameRanks.begin() + nameRankStarts[d],
                             nameRanks.begin() + nameRankStarts[d + 1]);
            std::partial_sort(ranks.begin(), ranks.begin() + ptrdiff_t(need), ranks.end());
            ranks.resize(need);
            return true;
        }
        // Many: they come soon in rank order.
        for (size_t g = 0; ranks.size() < need; ++g) {
            if (g % stopCheckEvery == 0 && stop.stop_requested())
                return false;
            if (names.tiers[ranked[g].name] == tier)
                ranks.push_back(uint32_t(g));
        }
        return true;
    }

    // The first need ranks of the entries whose name misses a word that their address holds,
    // into ranks; false once stop is requested.
    bool takeByAddress(const FindQuery& query, const NameTiers& names, size_t need,
                       std::vector<uint32_t>& ranks, std::stop_token stop) const {
        // Walks in rank order, so ranks come out ascending and the walk stops once need are taken.
        for (size_t g = 0; g < ranked.size() && ranks.size() < need; ++g) {
            if (g % stopCheckEvery == 0 && stop.stop_requested())
                return false;
            const FindQuery::Signature& signature = signatures[g];
            // A cheap reject before anything else: if no word's signature fits the address, no
            // word missing from the name can be in it.
            bool may = false;
            for (int w = 0; w < query.wordCount() && !may; ++w)
                may = query.mayBeInAddress(w, signature);
            if (!may)
                continue;
            const Ranked& r = ranked[g];
            // Entries whose name has a name tier were already taken by takeByName.
            if (names.tiers[r.name] != FindQuery::NoMatch)
                continue;
            // The words that did not find the name must each be in the address; words that found
            // it need not be.
            const uint32_t missing = names.allWords & ~names.wordsFound[r.name];
            // m &= m - 1 drops the lowest set bit and countr_zero gives its word: missing 0b101
            // tests words 0 and 2.
            for (uint32_t m = missing; m && may; m &= m - 1)
                may = query.mayBeInAddress(std::countr_zero(m), signature);
            if (!may)
                continue;
            const std::string_view address = files[r.file]->foldedAddress(r.row);
            // Signatures only rule words out, so the folded address is searched for each missing
            // word to confirm.
            for (uint32_t m = missing; m && may; m &= m - 1)
                may = query.inAddress(std::countr_zero(m), address);
            if (may)
                ranks.push_back(uint32_t(g));
        }
        return true;
    }

    // Site name and address come as written in the file, not folded.
    FindResult resultAt(size_t rank) const {
        const Ranked& r = ranked[rank];
        const File& file = *files[r.file];
        const File::Entry& entry = file.entries[r.row];
        FindResult result;
        result.libraryFile = file.fileName;
        result.row = r.row;
        result.setCategory(entry.letter, file.categoryCount, file.categoryNames);
        result.siteName = file.name(entry.name).toString();
        result.address = file.writtenAddress(r.row);
        result.visits = entry.visits;
        return result;
    }
};

// Reads the same fields straight from one line of the content, without an index; row must be
// within content.entries.
FindResult FindResult::of(const QString& libraryFile, const LibraryContent& content,
                          qsizetype row) {
    const QString line = content.entries.at(row);
    const QStringView letter = EntryLine::letter(line);
    FindResult result;
    result.libraryFile = libraryFile;
    result.row = row;
    result.setCategory(letter.isEmpty() ? u'\0' : letter[0].unicode(), content.categoryCount,
                       content.categoryNames);
    result.siteName = EntryLine::siteName(line);
    result.address = EntryLine::address(line).toString();
    result.visits = EntryLine::visits(line);
    return result;
}

// A letter of 0 leaves every category field as it was.
void FindResult::setCategory(char16_t letter, int categoryCount, const QStringList& categoryNames) {
    if (!letter)
        return;
    categoryLetter = QString(QChar(letter));
    // The letter's place from 'A' counts from 1, so 'C' gives 3; it becomes the category only if
    // LibraryContent::categoryLetter gives the same letter back.
    const int k = letter - u'A' + 1;
    if (LibraryContent::categoryLetter(k) == categoryLetter) {
        category = k;
        // The name is taken only for categories the file declares; value() gives an empty string
        // past the list's end.
        if (k <= categoryCount)
            categoryName = categoryNames.value(k - 1);
    }
}

FindIndex::FindIndex() : FindIndex(QList<NamedContent>()) {}

FindIndex::FindIndex(const QList<NamedContent>& files) {
    std::vector<std::shared_ptr<const File>> built;
    for (const auto& [name, content] : files)
        built.push_back(std::make_shared<const File>(name, content));
    // Stable, so files of the same name keep their given order and the loop below keeps the last
    // one.
    std::stable_sort(built.begin(), built.end(),
                     [](const auto& a, const auto& b) { return a->fileName < b->fileName; });
    // A name given twice keeps its last content.
    std::vector<std::shared_ptr<const File>> unique;
    for (auto& file : built) {
        if (!unique.empty() && unique.back()->fileName == file->fileName)
            unique.back() = std::move(file);
        else
            unique.push_back(std::move(file));
    }
    snapshot_ = std::make_shared<const Snapshot>(std::move(unique));
}

FindIndex::FindIndex(std::shared_ptr<const Snapshot> snapshot, QStringList leftOut)
    : snapshot_(std::move(snapshot)), leftOut_(std::move(leftOut)) {}

// A file gone from the folder is skipped without mention; one there but not readable or parsable
// goes into leftOut in the folder's order.
FindIndex FindIndex::ofFolder(const DataFolder& folder) {
    std::vector<std::shared_ptr<const File>> files;
    QStringList leftOut;
    for (const QString& name : folder.libraryFileNames()) {
        const FileOnDisk read = readFile(folder, name);
        if (read.content)
            files.push_back(std::make_shared<const File>(name, *read.content));
        else if (read.exists)
            leftOut.append(name);
    }
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a->fileName < b->fileName; });
    return FindIndex(std::make_shared<const Snapshot>(std::move(files)), leftOut);
}

// Drops any file of this name, inserts the new one at its sorted place and rebuilds the snapshot,
// sharing the other File objects; the name also leaves leftOut.
FindIndex FindIndex::withFile(const QString& name, const LibraryContent& content) const {
    const FindIndex without = withoutFile(name);
    std::vector<std::shared_ptr<const File>> files = without.snapshot_->files;
    auto file = std::make_shared<const File>(name, content);
    const auto at =
        std::lower_bound(files.begin(), files.end(), name,
                         [](const auto& f, const QString& n) { return f->fileName < n; });
    files.insert(at, std::move(file));
    return FindIndex(std::make_shared<const Snapshot>(std::move(files)), without.leftOut_);
}

FindIndex FindIndex::withoutFile(const QString& name) const {
    QStringList leftOut = leftOut_;
    leftOut.removeAll(name);
    std::vector<std::shared_ptr<const File>> files = snapshot_->files;
    std::erase_if(files, [&](const auto& f) { return f->fileName == name; });
    // Nothing removed: the old snapshot is shared rather than rebuilt.
    if (files.size() == snapshot_->files.size())
        return FindIndex(snapshot_, leftOut);
    return FindIndex(std::make_shared<const Snapshot>(std::move(files)), leftOut);
}

// An unreadable file is removed and named in leftOut, kept sorted; a gone file is only removed.
// withoutFile clears the name from leftOut first, so it is never listed twice.
FindIndex FindIndex::withFileOnDisk(const DataFolder& folder, const QString& name) const {
    const FileOnDisk read = readFile(folder, name);
    if (read.content)
        return withFile(name, *read.content);
    FindIndex without = withoutFile(name);
    if (read.exists) {
        without.leftOut_.append(name);
        without.leftOut_.sort();
    }
    return without;
}

QStringList FindIndex::fileNames() const {
    QStringList names;
    for (const auto& file : snapshot_->files)
        names.append(file->fileName);
    return names;
}

qsizetype FindIndex::entryCount() const {
    return qsizetype(snapshot_->ranked.size());
}

// Counts every File in full even when other indexes share it, so several indexes' sums overstate
// their memory together.
size_t FindIndex::memoryBytes() const {
    const Snapshot& s = *snapshot_;
    size_t bytes = sizeof(Snapshot) + s.foldedNames.capacity() * sizeof(char16_t) +
                   bytesOf(s.nameStarts) + bytesOf(s.nameLetters) + bytesOf(s.nameRankStarts) +
                   bytesOf(s.nameRanks) + bytesOf(s.ranked) + bytesOf(s.signatures) +
                   bytesOf(s.files);
    for (const auto& file : s.files)
        bytes += file->bytes();
    return bytes;
}

std::optional<FindAnswer> FindIndex::find(QStringView typed, int limit,
                                          std::stop_token stop) const {
    const Snapshot& s = *snapshot_;
    const FindQuery query(typed);
    FindAnswer answer;
    // No words or a negative limit give an empty answer; nullopt is only for a requested stop.
    if (query.wordCount() == 0 || limit < 0)
        return answer;
    const std::optional<NameTiers> names = s.nameTiers(query, stop);
    if (!names)
        return std::nullopt;

    // The ranks of the best limit + 1 entries, by tier.
    const size_t wanted = size_t(limit) + 1;
    size_t stillWanted = wanted;
    std::array<std::vector<uint32_t>, FindQuery::tierCount> taken;
    for (int t = 0; t < FindQuery::AddressContains && stillWanted > 0; ++t) {
        // Name tiers are filled best first: with limit 10, 11 are wanted; 3 NameEqual entries
        // leave 8, then 8 of 20 NameStart entries leave 0 and the loop ends.
        const size_t need = std::min(names->found[t], stillWanted);
        stillWanted -= need;
        if (need > 0 &&
            !s.takeByName(*names, FindQuery::Tier(t), need, sparseTier * wanted, taken[t], stop))
            return std::nullopt;
    }
    if (stillWanted > 0 &&
        !s.takeByAddress(query, *names, stillWanted, taken[FindQuery::AddressContains], stop))
        return std::nullopt;

    // Tiers in order, ranks ascending within each, give best first; reaching the extra entry at
    // limit sets more, and with limit 0 the first entry found does.
    for (const std::vector<uint32_t>& ranks : taken) {
        for (const uint32_t g : ranks) {
            if (answer.results.size() == limit) {
                answer.more = true;
                return answer;
            }
            answer.results.append(s.resultAt(g));
        }
    }
    return answer;
}
