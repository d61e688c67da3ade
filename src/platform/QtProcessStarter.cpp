/*
 * Passes program and arguments straight to QProcess::startDetached, with no shell between.
 */
#include "QtProcessStarter.h"

#include <QProcess>

bool QtProcessStarter::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}
