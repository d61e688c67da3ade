/*
 * Finds the skins under the program's Skin folder and reads one into a Skin in three steps:
 * settings, then pictures, then colours. The later steps index the values that loadSettings fills
 * by SkinKey slot. Pictures are decoded once per distinct cleaned path. Each failure the steps
 * detect goes through fail, which reports it and throws Broken.
 */
#include "SkinLoader.h"

#include "PictureFile.h"
#include "SkinKey.h"
#include "config/IniFile.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

#include <QDir>
#include <QFileInfo>
#include <vector>

SkinLoader::SkinLoader(QString programFolder, const IniFile& ini, Dialogs& dialogs)
    : programFolder_(std::move(programFolder)), ini_(ini), dialogs_(dialogs) {}

// Sub-folders are checked in name order, and only one holding a skin.ini file whose main Edition
// is exactly 3.1 counts. The size test after each append stops the scan once maxSkins names are
// kept.
QStringList SkinLoader::listSkins() const {
    const QDir skins(programFolder_ + QStringLiteral("/Skin"));
    QStringList names;
    for (const QString& name : skins.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString iniPath = skinFolder(name) + QStringLiteral("skin.ini");
        if (QFileInfo(iniPath).isFile() &&
            IniFile::readValueQuietly(iniPath, QStringLiteral("main"), QStringLiteral("Edition")) ==
                u"3.1")
            names.append(name);
        if (names.size() == maxSkins)
            break;
    }
    return names;
}

QString SkinLoader::skinFolder(const QString& skinName) const {
    return programFolder_ + QStringLiteral("/Skin/") + skinName + QLatin1Char('/');
}

// The folder must be set first because iniPathOf builds on it, and loadSettings must run before
// the other two, which read skin.values.
Skin SkinLoader::load(const QString& skinName) const {
    Skin skin;
    skin.name = skinName;
    skin.folder = skinFolder(skinName);
    loadSettings(skin);
    loadImages(skin);
    loadColors(skin);
    return skin;
}

QString SkinLoader::iniPathOf(const QString& skinName, const QString& folder) {
    // A name that is not a folder directly under Skin reads as a skin without skin.ini.
    return PlainName::isPlain(skinName) ? folder + QStringLiteral("skin.ini") : QString();
}

// Gives the 61 slot keys in slot order, then SkinInfo/SkinIndex as a 62nd key, which loadSettings
// splits off by its last position.
QList<IniFile::Key> SkinLoader::iniKeys() {
    QList<IniFile::Key> keys;
    keys.reserve(SkinKeys::count + 1);
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        const SkinKey key = SkinKeys::at(slot);
        keys.append({SkinKeys::section(key), SkinKeys::name(key)});
    }
    keys.append({QStringLiteral("SkinInfo"), QStringLiteral("SkinIndex")});
    return keys;
}

void SkinLoader::loadSettings(Skin& skin) const {
    skin.iniPath = iniPathOf(skin.name, skin.folder);
    try {
        skin.values = ini_.readValues(skin.iniPath, iniKeys());
    } catch (const ProgramEnd&) {
        throw Broken();
    }
    // Takes the SkinIndex value off the end, so the remaining values line up with the SkinKey
    // slots.
    skin.newsIndex = skin.values.takeLast();
}

// Colour slots keep -1. Paths are compared after cleanPath, so if slots 0 and 5 both name x.bmp,
// paths holds one entry and ofSlot[0] and ofSlot[5] are both 0.
SkinLoader::PictureFiles SkinLoader::pictureFilesOf(const QString& folder,
                                                    const QStringList& values) {
    PictureFiles files;
    files.ofSlot.fill(-1, SkinKeys::count);
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        if (!SkinKeys::isPicture(SkinKeys::at(slot)))
            continue;
        const QString path = QDir::cleanPath(folder + values.value(slot));
        qsizetype file = files.paths.indexOf(path);
        if (file < 0) {
            file = files.paths.size();
            files.paths.append(path);
        }
        files.ofSlot[slot] = file;
    }
    return files;
}

void SkinLoader::loadImages(Skin& skin) const {
    skin.images = SkinImages();
    // Each file once: keys naming one file share one decoded picture.
    const PictureFiles files = pictureFilesOf(skin.folder, skin.values);
    std::vector<std::optional<QImage>> images;
    images.reserve(size_t(files.paths.size()));
    for (const QString& path : files.paths)
        images.push_back(PictureFile::read(path));

    std::vector<std::optional<QPixmap>> pictures(images.size());
    for (int slot = 0; slot < SkinKeys::count; ++slot) {
        const qsizetype file = files.ofSlot[slot];
        if (file < 0)
            continue;
        std::optional<QImage>& image = images[size_t(file)];
        std::optional<QPixmap>& picture = pictures[size_t(file)];
        // The first slot using a file moves its QImage into a pixmap, and later slots sharing that
        // file reuse it. A file that failed to decode is reported under the key of that first
        // slot.
        if (!picture) {
            if (!image)
                fail(QStringLiteral("无法读取皮肤图片：%1\n（skin.ini 中的 %2）")
                         .arg(QDir::toNativeSeparators(files.paths[file]),
                              SkinKeys::name(SkinKeys::at(slot))));
            picture = QPixmap::fromImage(*std::move(image));
        }
        skin.images.set(SkinKeys::at(slot), *picture);
    }
}

void SkinLoader::loadColors(Skin& skin) const {
    // Fails on the first colour that is not a number, naming the key, its raw text and the ini
    // path; the colours after it are then not read.
    const auto color = [&](SkinKey key) {
        const std::optional<QColor> converted = SkinColor::fromText(skin.value(key));
        if (!converted)
            fail(QStringLiteral("皮肤颜色不是数字：%1=%2\n（%3）")
                     .arg(SkinKeys::name(key), skin.value(key),
                          QDir::toNativeSeparators(skin.iniPath)));
        return *converted;
    };
    skin.forecolor = color(SkinKey::win_forecolor);
    skin.comcolor = color(SkinKey::win_comcolor);
    skin.backcolor = color(SkinKey::win_backcolor);
}

void SkinLoader::fail(const QString& text) const {
    dialogs_.message(text, QStringLiteral("出错啦"), Dialogs::Icon::Critical);
    throw Broken();
}
