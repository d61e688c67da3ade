/*
 * Rebuilds open tabs from an SNSS session file by replaying its commands in order into two tables.
 * One holds tabs by id: window, position, selected navigation and navigations sorted by index. The
 * other holds open windows by id, with the order each first appeared. The constructor checks the
 * header and calls replay, which splits the commands and hands each to apply. Navigation updates
 * are decoded by PickleReader, and pruning commands renumber navigations through prune. openPages
 * then joins the tables, keeping tabs whose window is still open, and picks each tab's shown
 * navigation.
 */
#include "browsers/ChromiumSession.h"

#include "platform/BoundedCursor.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

namespace {

constexpr QByteArrayView signature = "SNSS";
constexpr int32_t plainVersion = 1;
constexpr int32_t plainVersionWithMarker = 3;

// Command ids of the session service.
constexpr quint8 setTabWindow = 0;
constexpr quint8 setTabIndexInWindow = 2;
constexpr quint8 prunedFromBack = 5;
constexpr quint8 updateTabNavigation = 6;
constexpr quint8 setSelectedNavigationIndex = 7;
constexpr quint8 setWindowType = 9;
constexpr quint8 prunedFromFront = 11;
constexpr quint8 tabClosed = 16;
constexpr quint8 windowClosed = 17;
constexpr quint8 navigationPathPruned = 24;

constexpr qsizetype closedPayloadSize = 16; // 32-bit id, padding, 64-bit time

// The payload's 32-bit fields when it has exactly that many, else nothing.
template <size_t count> std::optional<std::array<int32_t, count>> fieldsOf(QByteArrayView payload) {
    // A size mismatch refuses the command, which ends the replay; when sizes match, every take
    // below has its bytes.
    if (payload.size() != qsizetype(count * 4))
        return std::nullopt;
    BoundedCursor<QByteArrayView> cursor(payload);
    std::array<int32_t, count> fields;
    for (int32_t& field : fields)
        field = *cursor.takeLittleEndian<qint32>();
    return fields;
}

// Reads the fields of a serialized pickle: a 32-bit little-endian payload size, then fields
// each padded to 4 bytes. A field that would run past the payload's end is not read, and
// every later read fails too.
class PickleReader {
public:
    explicit PickleReader(QByteArrayView pickle) : payload_(payloadOf(pickle)) {}

    std::optional<int32_t> readInt() { return payload_.takeLittleEndian<qint32>(); }

    // A length in bytes, then the bytes.
    std::optional<QByteArray> readString() {
        const auto length = readInt();
        if (!length)
            return std::nullopt;
        const auto bytes = take(*length);
        if (!bytes)
            return std::nullopt;
        return bytes->toByteArray();
    }

    // A length in UTF-16 units, then the units.
    std::optional<QString> readString16() {
        const auto length = readInt();
        // The length is checked against half the bytes left before multiplying, so a negative or
        // huge length fails without allocating; 3 units need 6 bytes.
        if (!length || *length < 0 || *length > payload_.left() / 2)
            return std::nullopt;
        const auto bytes = take(qsizetype(*length) * 2);
        if (!bytes)
            return std::nullopt;
        QString text(*length, Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(qFromLittleEndian<quint16>(bytes->data() + 2 * i));
        return text;
    }

private:
    static QByteArrayView payloadOf(QByteArrayView pickle) {
        BoundedCursor cursor(pickle);
        const std::optional<quint32> size = cursor.takeLittleEndian<quint32>();
        // A declared size beyond the bytes present gives an empty payload, so every later read
        // fails.
        if (!size || *size > quint32(cursor.left()))
            return {};
        return *cursor.take(qsizetype(*size));
    }

    // The next field of the given size, then the padding to 4 bytes.
    std::optional<QByteArrayView> take(qsizetype size) {
        const std::optional<QByteArrayView> field = payload_.take(size);
        // A field of 5 bytes skips 3; one of 8 skips (4 - 0) % 4 = 0.
        payload_.skip((4 - size % 4) % 4);
        return field;
    }

    BoundedCursor<QByteArrayView> payload_;
};

} // namespace

ChromiumSession::ChromiumSession(QByteArrayView file) {
    // A short file or another signature leaves both tables empty, so openPages returns nothing;
    // other versions are likewise not replayed.
    if (file.size() < 8 || !file.startsWith(signature))
        return;
    const int32_t version = qFromLittleEndian<qint32>(file.data() + 4);
    if (version == plainVersion || version == plainVersionWithMarker)
        replay(file.sliced(8));
}

void ChromiumSession::replay(QByteArrayView commands) {
    BoundedCursor cursor(commands);
    // maxCommands bounds the loop however small the sizes; a zero size or a command cut short by
    // the end of the file stops it.
    for (int read = 0; read < maxCommands; ++read) {
        const std::optional<quint16> size = cursor.takeLittleEndian<quint16>();
        if (!size || *size == 0)
            return;
        const std::optional<QByteArrayView> command = cursor.take(*size);
        // The size counts the id byte, so the payload is the command less its first byte; a
        // nonzero size ensures that byte exists.
        if (!command || !apply(quint8((*command)[0]), command->sliced(1)))
            return;
    }
}

bool ChromiumSession::apply(quint8 id, QByteArrayView payload) {
    switch (id) {
    // The payload is window id then tab id, the reverse of the other two-field commands here.
    case setTabWindow: {
        const auto fields = fieldsOf<2>(payload);
        if (fields)
            tabs_[(*fields)[1]].windowId = (*fields)[0];
        return fields.has_value();
    }
    case setTabIndexInWindow: {
        const auto fields = fieldsOf<2>(payload);
        if (fields)
            tabs_[(*fields)[0]].indexInWindow = (*fields)[1];
        return fields.has_value();
    }
    case setSelectedNavigationIndex: {
        const auto fields = fieldsOf<2>(payload);
        if (fields)
            tabs_[(*fields)[0]].selectedNavigation = (*fields)[1];
        return fields.has_value();
    }
    case setWindowType: {
        const auto fields = fieldsOf<2>(payload);
        // Only the first sighting numbers a window, so setting its type again keeps its place.
        // windowsSeen_ never goes back, so an id reused after its window closed gets a later
        // place.
        if (fields && !windowAppearance_.contains((*fields)[0]))
            windowAppearance_.insert((*fields)[0], windowsSeen_++);
        return fields.has_value();
    }
    case updateTabNavigation:
        return updateNavigation(payload);
    case prunedFromBack: {
        const auto fields = fieldsOf<2>(payload);
        if (fields) {
            // Navigations at the given index and beyond go; those below keep their indices, so
            // nothing is renumbered.
            tabs_[(*fields)[0]].navigations.removeIf(
                [&](const Navigation& navigation) { return navigation.index >= (*fields)[1]; });
        }
        return fields.has_value();
    }
    case prunedFromFront: {
        const auto fields = fieldsOf<2>(payload);
        // A count of zero or less is refused and ends the replay, as is a negative start below.
        if (!fields || (*fields)[1] <= 0)
            return false;
        prune(tabs_[(*fields)[0]], 0, (*fields)[1]);
        return true;
    }
    case navigationPathPruned: {
        const auto fields = fieldsOf<3>(payload);
        if (!fields || (*fields)[1] < 0 || (*fields)[2] <= 0)
            return false;
        prune(tabs_[(*fields)[0]], (*fields)[1], (*fields)[2]);
        return true;
    }
    case tabClosed:
    case windowClosed: {
        if (payload.size() != closedPayloadSize)
            return false;
        const int32_t closedId = qFromLittleEndian<qint32>(payload.data());
        if (id == tabClosed)
            tabs_.remove(closedId);
        else
            windowAppearance_.remove(closedId);
        return true;
    }
    default:
        return true; // bounds, pinned state, active time and the like say nothing of pages
    }
}

bool ChromiumSession::updateNavigation(QByteArrayView payload) {
    PickleReader pickle(payload);
    const auto tabId = pickle.readInt();
    const auto index = pickle.readInt();
    const auto address = pickle.readString();
    const auto title = pickle.readString16();
    if (!tabId || !index || !address || !title)
        return false;
    // tabs_[] creates the tab on first mention with window 0, so a navigation may arrive before
    // its tab's window is set.
    QList<Navigation>& navigations = tabs_[*tabId].navigations;
    // Navigations stay sorted by index: lower_bound finds the slot, an equal index is replaced,
    // otherwise the new one goes before the first larger one.
    const auto at = std::lower_bound(
        navigations.begin(), navigations.end(), *index,
        [](const Navigation& navigation, int32_t wanted) { return navigation.index < wanted; });
    Navigation navigation{*index, QString::fromUtf8(*address), *title};
    if (at != navigations.end() && at->index == *index) {
        *at = std::move(navigation);
        return true;
    }
    navigations.insert(at, std::move(navigation));
    if (navigations.size() > maxNavigationsPerTab) {
        // The one farthest from the selected navigation goes: the first or the last.
        const int32_t selected = tabs_[*tabId].selectedNavigation;
        // Distances are taken in 64 bits so extreme 32-bit indices cannot overflow. With indices
        // 0..64 and selected 60, 60 - 0 = 60 exceeds 64 - 60 = 4, so index 0 goes.
        if (qint64(selected) - navigations.first().index >
            qint64(navigations.last().index) - selected)
            navigations.removeFirst();
        else
            navigations.removeLast();
    }
    return true;
}

// Removes navigations in [from, from + count) and shifts later indices down by count; 64-bit
// arguments keep from + count from overflowing. The selected index moves with them, or to from - 1
// when its navigation was removed: with from 2 and count 3, selected 6 becomes 3 and selected 3
// becomes 1.
void ChromiumSession::prune(Tab& tab, int64_t from, int64_t count) {
    const int64_t end = from + count;
    if (tab.selectedNavigation >= from && tab.selectedNavigation < end)
        tab.selectedNavigation = int32_t(from - 1);
    else if (tab.selectedNavigation >= end)
        tab.selectedNavigation = int32_t(tab.selectedNavigation - count);
    tab.navigations.removeIf([&](const Navigation& navigation) {
        return navigation.index >= from && navigation.index < end;
    });
    for (Navigation& navigation : tab.navigations) {
        if (navigation.index >= end)
            navigation.index = int32_t(navigation.index - count);
    }
}

QList<OpenPage> ChromiumSession::openPages() const {
    struct Placed {
        qsizetype window;
        int32_t indexInWindow;
        int32_t tabId;
        const Tab* tab;
    };
    QList<Placed> placed;
    for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it) {
        // Tabs whose window is closed or never typed are left out, as are tabs with no navigation.
        const auto window = windowAppearance_.constFind(it->windowId);
        if (window != windowAppearance_.cend() && !it->navigations.isEmpty())
            placed.append({*window, it->indexInWindow, it.key(), &*it});
    }
    // The tab id breaks ties between tabs claiming the same index, so the order does not depend on
    // hash order.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.window, a.indexInWindow, a.tabId) <
               std::tie(b.window, b.indexInWindow, b.tabId);
    });
    QList<OpenPage> pages;
    pages.reserve(placed.size());
    for (const Placed& entry : placed) {
        const QList<Navigation>& navigations = entry.tab->navigations;
        // The first navigation at or after the selected index, else the last one.
        const auto selected = std::find_if(
            navigations.cbegin(), navigations.cend(), [&](const Navigation& navigation) {
                return navigation.index >= entry.tab->selectedNavigation;
            });
        // navigations is not empty here, so last() exists; a selected index past every kept
        // navigation shows the last.
        const Navigation& shown = selected != navigations.cend() ? *selected : navigations.last();
        pages.append({documentKindOf(shown.address), shown.title, shown.address});
    }
    return pages;
}
