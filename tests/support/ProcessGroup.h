#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QThread>
#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

// A program started in a process group of its own, so that ending it ends every process it
// started too: asked to end (SIGTERM), then killed when it takes longer than the grace time.
// The destructor ends whatever is still running. Its output goes nowhere unless a file is
// given for it.
class ProcessGroup {
public:
    ProcessGroup() {
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setChildProcessModifier([] { setpgid(0, 0); });
    }
    ~ProcessGroup() { end(); }
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;

    void setEnvironment(const QProcessEnvironment& environment) {
        process_.setProcessEnvironment(environment);
    }
    // Standard output and error both go to the end of path, for reading after a failure.
    void setOutputFile(const QString& path) {
        process_.setStandardOutputFile(path, QIODevice::Append);
        process_.setStandardErrorFile(path, QIODevice::Append);
    }

    bool start(const QString& program, const QStringList& arguments) {
        process_.start(program, arguments);
        if (!process_.waitForStarted(30000))
            return false;
        group_ = pid_t(process_.processId());
        return true;
    }

    // Looks at the process itself: no event loop needs to run for an ended one to count.
    bool isRunning() const {
        if (process_.state() != QProcess::NotRunning)
            process_.waitForFinished(0);
        return process_.state() != QProcess::NotRunning;
    }
    // Asks ready every 50 ms while the program runs: true once it holds, false when the program
    // ended or timeoutMs passed first.
    bool waitUntil(const std::function<bool()>& ready, int timeoutMs) const {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && isRunning()) {
            if (ready())
                return true;
            process_.waitForFinished(50);
        }
        return false;
    }
    qint64 processId() const { return process_.processId(); }

    // SIGTERM to the whole group, SIGKILL to what is left after graceMs. True when the
    // program itself ended before the grace time ran out.
    bool end(int graceMs = 30000) {
        if (group_ <= 0)
            return true;
        ::kill(-group_, SIGTERM);
        const bool endedInTime = process_.waitForFinished(graceMs);
        ::kill(-group_, SIGKILL);
        process_.waitForFinished(5000);
        waitForGroupToEmpty();
        group_ = 0;
        return endedInTime;
    }

private:
    // Members of the group that outlived their parent are reparented; wait a bounded time
    // until none answers any more.
    void waitForGroupToEmpty() {
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && ::kill(-group_, 0) == 0)
            QThread::msleep(50);
    }

    mutable QProcess process_; // looking whether it ended updates its state
    pid_t group_ = 0;
};
