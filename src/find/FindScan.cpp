#include "FindScan.h"

#include "find/Folding.h"
#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <algorithm>
#include <string_view>

namespace {

// The folded address of a line's address bytes in UTF-8, into folded.
void foldAddress(QByteArrayView address, std::string& folded) {
    // Bytes below 0x80 are whole characters: GBK's two-byte characters start at 0x81.
    if (std::all_of(address.begin(), address.end(), [](char c) { return uchar(c) < 0x80; })) {
        folded.resize(size_t(address.size()));
        std::transform(address.begin(), address.end(), folded.begin(),
                       [](char c) { return char(Folding::fold(char16_t(uchar(c)))); });
        return;
    }
    folded = Folding::fold(Codec::decode(address)).toStdString();
}

} // namespace

// The site names seen, by their bytes, with how the words find them: the weakest tier of those
// that find a name, and a bit for each word that does not. Open addressing over a table of
// small slots kept at most three quarters full, each the high half of a name's hash and its
// number, so that a probe reads the name only when it likely matches.
class FindScan::NameTable {
public:
    struct Match {
        FindQuery::Tier weakest = FindQuery::NameEqual;
        uint32_t missingWords = 0;
    };
    static_assert(FindQuery::maxWords <= 32);

    explicit NameTable(const FindQuery& query) : query_(query), slots_(1 << 12) {}

    void reserve(qsizetype names) { names_.reserve(size_t(names)); }

    const Match& of(QByteArrayView name) {
        const size_t hash = hashOf(name);
        const uint64_t tag = hash >> 32 << 32;
        size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot] != 0; slot = (slot + 1) & (slots_.size() - 1)) {
            if ((slots_[slot] & ~uint64_t(UINT32_MAX)) != tag)
                continue;
            const Name& seen = names_[uint32_t(slots_[slot]) - 1];
            if (QByteArrayView(seen.bytes, seen.size) == name)
                return seen.match;
        }
        Name& added = names_.emplace_back();
        added.size = uint8_t(name.size());
        std::copy(name.begin(), name.end(), added.bytes);
        added.match = matchOf(name);
        slots_[slot] = tag | uint32_t(names_.size());
        if (4 * names_.size() > 3 * slots_.size())
            grow();
        return added.match;
    }

private:
    // A site name is 15 characters of at most two bytes each.
    static constexpr qsizetype maxBytes = 2 * EntryLine::nameWidth;
    struct Name {
        uint8_t size;
        char bytes[maxBytes];
        Match match;
    };

    static size_t hashOf(QByteArrayView name) {
        return std::hash<std::string_view>()({name.data(), size_t(name.size())});
    }

    Match matchOf(QByteArrayView name) const {
        const QString folded = Folding::fold(Codec::decode(name));
        const PinyinMatch::Letters letters = PinyinMatch::lettersOf(folded);
        Match match;
        for (int w = 0; w < query_.wordCount(); ++w) {
            const FindQuery::Tier tier = query_.nameTier(w, folded, letters);
            if (tier == FindQuery::NoMatch)
                match.missingWords |= uint32_t(1) << w;
            else
                match.weakest = std::max(match.weakest, tier);
        }
        return match;
    }

    void grow() {
        std::vector<uint64_t> slots(2 * slots_.size());
        for (const uint64_t entry : slots_) {
            if (entry == 0)
                continue;
            const Name& name = names_[uint32_t(entry) - 1];
            size_t slot = hashOf(QByteArrayView(name.bytes, name.size)) & (slots.size() - 1);
            while (slots[slot] != 0)
                slot = (slot + 1) & (slots.size() - 1);
            slots[slot] = entry;
        }
        slots_ = std::move(slots);
    }

    const FindQuery& query_;
    std::vector<uint64_t> slots_; // 0, or the hash's high half and the name's number from 1
    std::vector<Name> names_;
};

FindScan::FindScan(QStringView typed)
    : query_(typed), names_(std::make_unique<NameTable>(query_)) {}

FindScan::~FindScan() = default;

void FindScan::reserve(qsizetype entries) {
    found_.reserve(size_t(entries));
    names_->reserve(entries);
}

// The entry's tier: its weakest word's, each word finding its name or else its address.
FindQuery::Tier FindScan::entryTier(uint32_t missingWords, FindQuery::Tier weakest,
                                    QByteArrayView address) {
    if (missingWords == 0)
        return weakest;
    foldAddress(address, foldedAddress_);
    for (int w = 0; w < query_.wordCount(); ++w) {
        if ((missingWords >> w & 1) && !query_.inAddress(w, foldedAddress_))
            return FindQuery::NoMatch;
    }
    return FindQuery::AddressContains;
}

bool FindScan::take(int file, qsizetype at, QByteArrayView line) {
    if (query_.wordCount() == 0)
        return false;
    const EntryLine::ColumnBytes columns = EntryLine::columnBytes(line);
    const NameTable::Match& name = names_->of(columns.siteName);
    const FindQuery::Tier tier = entryTier(name.missingWords, name.weakest, columns.address);
    if (tier == FindQuery::NoMatch)
        return false;
    found_.push_back({tier, EntryLine::visits(line), file, at});
    return true;
}

std::vector<FindScan::Found> FindScan::found() const {
    std::vector<Found> sorted = found_;
    std::sort(sorted.begin(), sorted.end(), precedes);
    return sorted;
}

bool FindScan::precedes(const Found& a, const Found& b) {
    if (a.tier != b.tier)
        return a.tier < b.tier;
    if (a.visits != b.visits)
        return a.visits > b.visits;
    return a.file != b.file ? a.file < b.file : a.at < b.at;
}
