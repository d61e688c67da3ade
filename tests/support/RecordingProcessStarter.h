/*
 * Appends each detached start's program and arguments to starts and returns succeeds; Start has no
 * ==, so tests compare its fields one by one.
 */
#pragma once

#include "platform/ProcessStarter.h"

#include <QList>

// Records every start instead of starting anything.
class RecordingProcessStarter : public ProcessStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override {
        starts.append({program, arguments});
        return succeeds;
    }

    QList<Start> starts;
    bool succeeds = true;
};
