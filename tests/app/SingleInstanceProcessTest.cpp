// A start whose runtime folder cannot be used, in a temporary folder that other users share:
// what another user left where our socket goes is not a running copy of ours.
#include "platform/SingleInstance.h"
#include "support/EnvironmentValue.h"
#include "support/PortableCopy.h"
#include "support/ProcessGroup.h"
#include "support/StartedProgram.h"

#include <QTemporaryDir>
#include <functional>
#include <list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No user of this machine: nobody.
constexpr uid_t otherUser = 65534;

void makeFolderOf(uid_t user, const QString& path, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    ::mkdir(name.constData(), mode);
    ::chmod(name.constData(), mode);
    ASSERT_EQ(::chown(name.constData(), user, user), 0) << path.toStdString();
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A temporary folder shared like /tmp, where the runtime folder and Qt's own fallback for it
// belong to the other user; with the programs the other user runs there.
class SharedTemporaryFolder {
public:
    SharedTemporaryFolder() {
        ::chmod(QFile::encodeName(dir_.path()).constData(), 01777);
        for (const QString& name : {QStringLiteral("runtime"), QStringLiteral("runtime-root")})
            makeFolderOf(otherUser, path(name), 0700);
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = PortableCopy::environment();
        environment.insert(QStringLiteral("TMPDIR"), dir_.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
        return environment;
    }

    // Where a start in that environment puts the socket of the program folder.
    QString socketPath(const QString& programFolder) const {
        const EnvironmentValue temporary("TMPDIR", QFile::encodeName(dir_.path()));
        const EnvironmentValue runtime("XDG_RUNTIME_DIR",
                                       QFile::encodeName(path(QStringLiteral("runtime"))));
        return SingleInstance::socketPath(programFolder);
    }

    // Has the other user listen on a local socket at path; true once it does.
    bool listenAsOtherUser(const QString& socket) {
        const QString output = path(QStringLiteral("listener-%1").arg(listeners_.size()));
        ProcessGroup& listener = listeners_.emplace_back();
        listener.setOutputFile(output);
        listener.start(QStringLiteral("setpriv"),
                       {QStringLiteral("--reuid=%1").arg(otherUser),
                        QStringLiteral("--regid=%1").arg(otherUser),
                        QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                        QStringLiteral("-I"), QStringLiteral("-c"),
                        QStringLiteral("import socket, sys\n"
                                       "s = socket.socket(socket.AF_UNIX)\n"
                                       "s.bind(sys.argv[1])\n"
                                       "s.listen()\n"
                                       "print('listening', flush=True)\n"
                                       "while True:\n"
                                       "    s.accept()\n"),
                        socket});
        return listener.waitUntil([&] { return contentOf(output).contains("listening"); }, 30000);
    }

private:
    QTemporaryDir dir_;
    std::list<ProcessGroup> listeners_;
};

class SingleInstanceProcessTest : public StartedProgram {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "acting as another user needs root";
        StartedProgram::SetUp();
        folder.write("Web.ini", "[Web]\r\nMainHost=127.0.0.1:1\r\n");
    }

    PortableCopy copy{folder};
};

TEST_F(SingleInstanceProcessTest, AnotherUsersSocketIsNotARunningCopy) {
    const struct {
        const char* what;
        // Has the other user listen where our socket goes.
        std::function<void(SharedTemporaryFolder&, const QString& socket)> place;
    } cases[] = {
        {"a socket of the other user moved to our socket's place",
         [](SharedTemporaryFolder& shared, const QString& socket) {
             if (const QString own = QFileInfo(socket).path(); !QFileInfo::exists(own))
                 makeFolderOf(0, own, 0700);
             const QString made = shared.path(QStringLiteral("made-elsewhere"));
             ASSERT_TRUE(shared.listenAsOtherUser(made));
             ASSERT_EQ(::rename(QFile::encodeName(made).constData(),
                                QFile::encodeName(socket).constData()),
                       0);
         }},
        {"the folder of our socket made by the other user",
         [](SharedTemporaryFolder& shared, const QString& socket) {
             makeFolderOf(otherUser, QFileInfo(socket).path(), 0777);
             ASSERT_TRUE(shared.listenAsOtherUser(socket));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedTemporaryFolder shared;
        const QString socket = shared.socketPath(folder.path());
        c.place(shared, socket);
        ASSERT_TRUE(QFileInfo::exists(socket));

        ProcessGroup started;
        started.setEnvironment(shared.environment());
        const QString output = shared.path(QStringLiteral("output"));
        started.setOutputFile(output);
        ASSERT_TRUE(started.start(copy.path(), {}));
        // A start that runs goes on to back up the open library file.
        EXPECT_TRUE(started.waitUntil([&] { return folder.exists("Back/a.tmp"); }, 30000))
            << contentOf(output).toStdString();
        EXPECT_TRUE(started.isRunning());
        EXPECT_TRUE(contentOf(output).contains("; starting without looking for a running copy\n"))
            << contentOf(output).toStdString();
        started.end();
        QFile::remove(folder.file("Back/a.tmp"));
    }
}

} // namespace
