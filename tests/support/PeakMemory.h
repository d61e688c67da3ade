#pragma once

#include <QFile>
#include <QString>

// Growth of this process's peak resident memory since construction: the kernel's high-water
// mark (VmHWM) is reset to the present size first, so earlier work in the process does not count.
class PeakMemory {
public:
    PeakMemory() {
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        startKiB_ = statusKiB("VmHWM:");
    }

    qint64 growthMiB() const { return (statusKiB("VmHWM:") - startKiB_) / 1024; }

private:
    static qint64 statusKiB(const char* field) {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
        }
        return 0;
    }

    qint64 startKiB_ = 0;
};
