/*
 * Appends each scheme-and-address request to starts and answers it with succeeds, so a test can
 * compare the calls with == and choose the outcome.
 */
#pragma once

#include "platform/Launcher.h"

#include <QList>

// Records every start instead of starting anything.
class RecordingLauncher : public Launcher {
public:
    struct Start {
        QString scheme;
        QString address;
        bool operator==(const Start&) const = default;
    };

    bool openWithSchemeHandler(const QString& scheme, const QString& address) override {
        starts.append({scheme, address});
        return succeeds;
    }

    QList<Start> starts;
    bool succeeds = true;
};
