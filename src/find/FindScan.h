#pragma once

#include "find/FindIndex.h"

#include <QList>
#include <QStringView>

// One query over library files read once, in the order FindIndex answers: for a single query,
// as from the command line, a pass over the entries costs less than building the index. A
// site name's tiers are worked out once for all its entries, and an address in ASCII is
// searched in its own bytes.
namespace FindScan {

QList<FindResult> find(const QList<FindIndex::NamedContent>& files, QStringView typed);

} // namespace FindScan
