#pragma once

#include "support/XdgSandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

// A fake browser registered for http through desktop entries in the XDG sandbox: each start
// writes its arguments, NUL-separated, to a file of its own in launches/.
class FakeBrowser {
public:
    FakeBrowser() {
        launches_ = xdg_.path(QStringLiteral("launches"));
        QDir(launches_).removeRecursively();
        QDir().mkpath(launches_);
        path_ = xdg_.path(QStringLiteral("fake browser/browser.sh"));
        xdg_.write(QStringLiteral("fake browser/browser.sh"),
                   "#!/bin/sh\n"
                   "out=\"" +
                       QFile::encodeName(launches_) +
                       "/$$\"\n"
                       "printf '%s\\0' \"$@\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n",
                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        xdg_.write(QStringLiteral("data/applications/fakebrowser.desktop"),
                   "[Desktop Entry]\nType=Application\nName=Fake Browser\n"
                   "Exec=\"" +
                       QFile::encodeName(path_) +
                       "\" --new-window %u\n"
                       "MimeType=x-scheme-handler/http;\n");
        xdg_.write(QStringLiteral("config/mimeapps.list"),
                   "[Default Applications]\nx-scheme-handler/http=fakebrowser.desktop\n");
    }

    const QString& path() const { return path_; }

    // The arguments of each start, once `count` starts have written them or ten seconds
    // have passed.
    QList<QStringList> waitForLaunches(int count) const {
        QDeadlineTimer deadline(10000);
        QStringList files;
        while (!deadline.hasExpired()) {
            files = QDir(launches_).entryList({QStringLiteral("*[0-9]")}, QDir::Files);
            if (files.size() >= count)
                break;
            QCoreApplication::processEvents();
            QThread::msleep(20);
        }
        QList<QStringList> all;
        for (const QString& name : files) {
            QFile file(QDir(launches_).filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList arguments;
            for (const QByteArray& argument : file.readAll().split('\0'))
                arguments << QString::fromUtf8(argument);
            arguments.removeLast(); // after the last NUL
            all << arguments;
        }
        return all;
    }

private:
    const XdgSandbox& xdg_ = xdgSandbox(); // before anything reads the variables
    QString launches_;
    QString path_;
};
