#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// One running program per program folder. The first start listens on a local socket named
// after the folder, in the user's runtime folder (or, when that cannot be used, in a folder of
// the user's own in the temporary folder); a later start finds it there, asks it to come to
// the front and leaves. A socket left by a program that was killed answers nobody and is
// replaced. A folder another user can write into, or a socket answered by another user, is
// not a running copy of ours: the start runs alone and says why on standard error.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& programFolder, QObject* parent = nullptr);

    // The socket of the program running for this folder.
    static QString socketPath(const QString& programFolder);

    // True when this process now runs for the folder (also when the socket cannot be made or
    // is not ours: the program then runs as it would alone); false when a running one was
    // asked to come to the front.
    bool claim();

Q_SIGNALS:
    // A later start asked for the running windows.
    void frontRequested();

private:
    // The user's runtime folder when it is the user's alone, else "linkvane-<user id>" in the
    // temporary folder.
    static QString socketFolder();
    void answerLaterStarts();

    QString path_;
    QLocalServer server_;
};
