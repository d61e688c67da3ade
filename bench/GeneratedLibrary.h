/*
 * Generates library files for benches from a fixed formula, so every run sees the same entries.
 * generatedEntries makes the names and addresses in memory, and generatedLibrary encodes a count
 * line, the category names and one entry line per entry as the file's bytes. writeBenchFile stores
 * bytes after creating the folders.
 */
#pragma once

#include "library/EntryLine.h"
#include "platform/Codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>

constexpr int generatedCategories = 20;

struct GeneratedEntry {
    int category; // from 1
    QString name;
    QString address;
};

// Entries spread over 20 categories, with GBK names of two to seven characters.
inline QList<GeneratedEntry> generatedEntries(int count) {
    const QString syllables =
        QStringLiteral("新浪网易搜狐腾讯百度谷歌淘宝京东人民新华中国电脑游戏音乐");
    QList<GeneratedEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        // Name length runs from 2 to 7 with i; entry 1 takes three characters, at indices 7, 10
        // and 13.
        for (int c = 0; c < 2 + i % 6; ++c)
            name += syllables[(i * 7 + c * 3) % syllables.size()];
        entries.append({1 + i % generatedCategories, name,
                        QStringLiteral("http://www.site%1.com.cn/index.html").arg(i)});
    }
    return entries;
}

inline QString generatedCategoryName(int category) {
    return QStringLiteral("分类") + QString::number(category);
}

// A library file of those entries, as the bytes on disk.
inline QByteArray generatedLibrary(int entries) {
    QStringList lines{u' ' + QString::number(generatedCategories) + u' '};
    for (int k = 1; k <= generatedCategories; ++k)
        lines << generatedCategoryName(k);
    for (const GeneratedEntry& entry : generatedEntries(entries))
        lines << EntryLine::make(QString(QChar(u'A' + entry.category - 1)), entry.name,
                                 entry.address);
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
