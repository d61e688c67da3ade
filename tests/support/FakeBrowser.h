#pragma once

#include "support/XdgSandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

// A fake browser registered through desktop entries in the XDG sandbox, once for each shape
// of handler: "http" (a plain Exec line), "wrapped" (a shell wrapper), "percent" (a literal
// "%%"), "named" (a name holding "%" used through %c), "escaped" ("%%u"). Each start writes
// its arguments, NUL-separated, to a file of its own in launches/.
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
        const QByteArray program = QFile::encodeName(path_);
        registerHandler("http", "Fake Browser", '"' + program + "\" --new-window %u");
        registerHandler("wrapped", "Wrapped Browser", "sh -c \"'" + program + "' %u\"");
        registerHandler("percent", "Percent Browser", '"' + program + "\" --title=100%% %u");
        registerHandler("named", "100% Browser", '"' + program + "\" --class %c %u");
        registerHandler("escaped", "Escaped Browser", '"' + program + "\" %%u %u");
    }

    const QString& path() const { return path_; }

    // Makes a desktop entry of its own with this Exec line the default handler of the scheme;
    // called before GIO first looks for a handler, as GIO keeps what it read.
    void registerHandler(const QByteArray& scheme, const QByteArray& name, const QByteArray& exec) {
        xdg_.write(QStringLiteral("data/applications/fake-%1.desktop").arg(QLatin1String(scheme)),
                   "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + exec +
                       "\nMimeType=x-scheme-handler/" + scheme + ";\n");
        defaults_ += "x-scheme-handler/" + scheme + "=fake-" + scheme + ".desktop\n";
        xdg_.write(QStringLiteral("config/mimeapps.list"), "[Default Applications]\n" + defaults_);
    }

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
    QByteArray defaults_;
};
