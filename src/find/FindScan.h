#pragma once

#include "find/FindIndex.h"
#include "find/FindQuery.h"

#include <QByteArrayView>
#include <QList>
#include <QStringView>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One query over library files read once, in the order FindIndex answers: for a single query,
// as from the command line, a pass over the entry lines costs less than building the index. A
// site name's tiers are worked out once for all its entries in every file, and an address in
// ASCII is searched in its own bytes.
class FindScan {
public:
    // An entry found: how, its visits, its file (files count in name order) and where its line
    // stands in the file (any number that grows in file order: its row, its first byte).
    struct Found {
        FindQuery::Tier tier;
        int visits;
        int file;
        qsizetype at;
    };

    explicit FindScan(QStringView typed);
    FindScan(const FindScan&) = delete;
    FindScan& operator=(const FindScan&) = delete;
    ~FindScan();

    // Makes room for this many entries, so that a long scan moves nothing it keeps.
    void reserve(qsizetype entries);
    // Looks at an entry line of a file; true when the words find it.
    bool take(int file, qsizetype at, QByteArrayView line);
    // What the lines taken hold that the words find, best first.
    std::vector<Found> found() const;
    // True when a comes before b, best first.
    static bool precedes(const Found& a, const Found& b);

private:
    class NameTable;

    FindQuery::Tier entryTier(uint32_t missingWords, FindQuery::Tier weakest,
                              QByteArrayView address);

    FindQuery query_;
    std::unique_ptr<NameTable> names_;
    std::vector<Found> found_;
    std::string foldedAddress_;
};
