#include "FindScan.h"

#include "find/FindQuery.h"
#include "find/Folding.h"
#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Bytes enough for the six characters of the count columns, whatever they hold.
constexpr qsizetype countBytes = 12;

struct Found {
    uint8_t tier;
    int visits;
    qsizetype file; // in name order
    qsizetype row;
};

// How the words find one site name: a tier each, NoMatch where a word does not.
using NameTiers = std::vector<FindQuery::Tier>;

NameTiers tiersOf(const FindQuery& query, QByteArrayView nameBytes) {
    const QString folded = Folding::fold(Codec::decode(nameBytes));
    const PinyinMatch::Letters letters = PinyinMatch::lettersOf(folded);
    NameTiers tiers(size_t(query.wordCount()));
    for (int w = 0; w < query.wordCount(); ++w)
        tiers[size_t(w)] = query.nameTier(w, folded, letters);
    return tiers;
}

// The folded address of a line's bytes in UTF-8, into folded.
void foldAddress(QByteArrayView line, std::string& folded) {
    const QByteArrayView address = EntryLine::addressBytes(line);
    // Bytes below 0x80 are whole characters: GBK's two-byte characters start at 0x81.
    if (std::all_of(address.begin(), address.end(), [](char c) { return uchar(c) < 0x80; })) {
        folded.resize(size_t(address.size()));
        std::transform(address.begin(), address.end(), folded.begin(),
                       [](char c) { return char(Folding::fold(char16_t(uchar(c)))); });
        return;
    }
    folded = Folding::fold(Codec::decode(address)).toStdString();
}

// The entry's tier: its weakest word's, each word finding its name or else its address.
FindQuery::Tier entryTier(const FindQuery& query, const NameTiers& name, QByteArrayView line,
                          std::string& address) {
    FindQuery::Tier worst = FindQuery::NameEqual;
    bool addressFolded = false;
    for (int w = 0; w < query.wordCount(); ++w) {
        FindQuery::Tier tier = name[size_t(w)];
        if (tier == FindQuery::NoMatch) {
            if (!addressFolded) {
                foldAddress(line, address);
                addressFolded = true;
            }
            if (!query.inAddress(w, address))
                return FindQuery::NoMatch;
            tier = FindQuery::AddressContains;
        }
        worst = std::max(worst, tier);
    }
    return worst;
}

} // namespace

QList<FindResult> FindScan::find(const QList<FindIndex::NamedContent>& files, QStringView typed) {
    const FindQuery query(typed);
    if (query.wordCount() == 0)
        return {};
    std::vector<qsizetype> byName(size_t(files.size()));
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(), [&files](qsizetype a, qsizetype b) {
        return files[a].first < files[b].first;
    });

    std::vector<Found> found;
    std::string address;
    for (size_t f = 0; f < byName.size(); ++f) {
        const EntryList& entries = files[byName[f]].second.entries;
        QHash<QByteArray, NameTiers> names;
        for (qsizetype row = 0; row < entries.size(); ++row) {
            const QByteArrayView line = entries.bytesAt(row);
            const QByteArrayView nameBytes = EntryLine::siteNameBytes(line);
            auto name = names.constFind(nameBytes.toByteArray());
            if (name == names.constEnd())
                name = names.insert(nameBytes.toByteArray(), tiersOf(query, nameBytes));
            const FindQuery::Tier tier = entryTier(query, *name, line, address);
            if (tier == FindQuery::NoMatch)
                continue;
            const int visits =
                EntryLine::visits(Codec::decode(line.first(std::min(line.size(), countBytes))));
            found.push_back({uint8_t(tier), visits, qsizetype(f), row});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.tier != b.tier)
            return a.tier < b.tier;
        if (a.visits != b.visits)
            return a.visits > b.visits;
        return a.file != b.file ? a.file < b.file : a.row < b.row;
    });

    QList<FindResult> results;
    results.reserve(qsizetype(found.size()));
    for (const Found& entry : found) {
        const auto& [fileName, content] = files[byName[size_t(entry.file)]];
        results.append(FindResult::of(fileName, content, entry.row));
    }
    return results;
}
