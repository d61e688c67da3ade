#pragma once

#include "browsers/OpenPages.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <cstdint>

// The open windows and tabs of a Chromium-family session file ("SNSS", version 1 or 3, then
// commands of a 16-bit size, an 8-bit id and a payload), replayed from its commands. A
// command that cannot be read ends the replay with what was read before it. Each command
// costs at most a bounded amount of work, so the replay is linear in the file.
class ChromiumSession {
public:
    static constexpr int maxCommands = 1 << 20;
    // A tab keeps this many navigations, those nearest its selected one (the browser itself
    // writes a few around it); so inserting and pruning stay cheap.
    static constexpr qsizetype maxNavigationsPerTab = 64;

    explicit ChromiumSession(QByteArrayView file);

    // The selected page of every open tab, by window in order of appearance, then by the
    // tab's index in its window.
    QList<OpenPage> openPages() const;

private:
    struct Navigation {
        int32_t index = 0;
        QString address;
        QString title;
    };
    struct Tab {
        int32_t windowId = 0;
        int32_t indexInWindow = 0;
        int32_t selectedNavigation = 0;
        QList<Navigation> navigations; // by index
    };

    void replay(QByteArrayView commands);
    // False when the command's payload cannot be read.
    bool apply(quint8 id, QByteArrayView payload);
    bool updateNavigation(QByteArrayView payload);
    void prune(Tab& tab, int64_t from, int64_t count);

    QHash<int32_t, Tab> tabs_;
    QHash<int32_t, qsizetype> windowAppearance_; // open windows
    qsizetype windowsSeen_ = 0;
};
