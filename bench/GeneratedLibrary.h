#pragma once

#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// A library file of 20 categories and the given number of entries with GBK names of two to
// seven characters, as the bytes on disk.
inline QByteArray generatedLibrary(int entries) {
    constexpr int categories = 20;
    const QString syllables =
        QStringLiteral("新浪网易搜狐腾讯百度谷歌淘宝京东人民新华中国电脑游戏音乐");
    QStringList lines{u' ' + QString::number(categories) + u' '};
    for (int k = 1; k <= categories; ++k)
        lines << QStringLiteral("分类") + QString::number(k);
    for (int i = 0; i < entries; ++i) {
        QString name;
        for (int c = 0; c < 2 + i % 6; ++c)
            name += syllables[(i * 7 + c * 3) % syllables.size()];
        const QString letter(QChar(u'A' + i % categories));
        lines << EntryLine::make(letter, name,
                                 QStringLiteral("http://www.site%1.com.cn/index.html").arg(i));
    }
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += Codec::encode(line) + "\r\n";
    return bytes;
}

inline void writeBenchFile(const QString& file, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}
