#pragma once

#include <QString>
#include <QStringList>

// Starts a program detached, without a shell: the arguments arrive exactly as given.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // False when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};
