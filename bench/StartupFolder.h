#pragma once

#include "GeneratedLibrary.h"

#include <QProcess>
#include <QTemporaryDir>

// A copy of the staged program folder whose remembered library is a generated one of the
// given size, with Set1 and Set2 on (the URL list shows every entry, by site name). The
// maker's host is the one given; by default nothing listens there, so every fetch is refused
// at once.
class StartupFolder {
public:
    explicit StartupFolder(int entries, const QByteArray& makersHost = "127.0.0.1:9") {
        const QString stage = QStringLiteral(LINKVANE_STAGE_DIR);
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), stage + QStringLiteral("/Skin"), path()});
        writeBenchFile(path() + "/Options.ini",
                       QByteArray("[System]\r\nSkinPath=") + skinName(stage) +
                           "\r\nFilePath=bench.wf3\r\nSet1=1\r\nSet2=1\r\nSet3=0\r\nSet4=0\r\n"
                           "Set5=0\r\nSet6=0\r\n[main]\r\nEdition=3.1\r\n");
        writeBenchFile(path() + "/Web.ini", "[Web]\r\nMainHost=" + makersHost +
                                                "\r\nForumHost=127.0.0.1:9\r\n"
                                                "SecondHost=127.0.0.1:9\r\n");
        writeBenchFile(path() + "/DataFile/bench.wf3", generatedLibrary(entries));
    }
    QString path() const { return dir_.path(); }

private:
    // The first shipped skin's folder name, as GBK bytes for Options.ini.
    static QByteArray skinName(const QString& stage) {
        const QStringList skins =
            QDir(stage + QStringLiteral("/Skin")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return Codec::encode(skins.value(0));
    }

    QTemporaryDir dir_;
};
