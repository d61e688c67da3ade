#include "browsers/ChromiumSession.h"

#include "browsers/PickleReader.h"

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
    if (payload.size() != qsizetype(count * 4))
        return std::nullopt;
    std::array<int32_t, count> fields;
    for (size_t i = 0; i < count; ++i)
        fields[i] = qFromLittleEndian<qint32>(payload.data() + 4 * i);
    return fields;
}

} // namespace

ChromiumSession::ChromiumSession(QByteArrayView file) {
    if (file.size() < 8 || !file.startsWith(signature))
        return;
    const int32_t version = qFromLittleEndian<qint32>(file.data() + 4);
    if (version == plainVersion || version == plainVersionWithMarker)
        replay(file.sliced(8));
}

void ChromiumSession::replay(QByteArrayView commands) {
    qsizetype position = 0;
    for (int read = 0; read < maxCommands && commands.size() - position >= 2; ++read) {
        const quint16 size = qFromLittleEndian<quint16>(commands.data() + position);
        position += 2;
        if (size == 0 || size > commands.size() - position)
            return;
        const QByteArrayView command = commands.sliced(position, size);
        position += size;
        if (!apply(quint8(command[0]), command.sliced(1)))
            return;
    }
}

bool ChromiumSession::apply(quint8 id, QByteArrayView payload) {
    switch (id) {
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
        if (fields && !windowAppearance_.contains((*fields)[0]))
            windowAppearance_.insert((*fields)[0], windowsSeen_++);
        return fields.has_value();
    }
    case updateTabNavigation:
        return updateNavigation(payload);
    case prunedFromBack: {
        const auto fields = fieldsOf<2>(payload);
        if (fields) {
            tabs_[(*fields)[0]].navigations.removeIf(
                [&](const Navigation& navigation) { return navigation.index >= (*fields)[1]; });
        }
        return fields.has_value();
    }
    case prunedFromFront: {
        const auto fields = fieldsOf<2>(payload);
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
    QList<Navigation>& navigations = tabs_[*tabId].navigations;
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
        if (qint64(selected) - navigations.first().index >
            qint64(navigations.last().index) - selected)
            navigations.removeFirst();
        else
            navigations.removeLast();
    }
    return true;
}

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
        const auto window = windowAppearance_.constFind(it->windowId);
        if (window != windowAppearance_.cend() && !it->navigations.isEmpty())
            placed.append({*window, it->indexInWindow, it.key(), &*it});
    }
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
        const Navigation& shown = selected != navigations.cend() ? *selected : navigations.last();
        pages.append({documentKindOf(shown.address), shown.title, shown.address});
    }
    return pages;
}
