/*
 * Declares the ProcessStarter that starts programs through QProcess.
 */
#pragma once

#include "platform/ProcessStarter.h"

class QtProcessStarter : public ProcessStarter {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};
