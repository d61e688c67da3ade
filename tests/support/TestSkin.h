#pragma once

#include "TempProgramFolder.h"
#include "platform/Codec.h"
#include "skin/Layout.h"
#include "skin/SkinKey.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QSize>
#include <QString>

// Writes a complete skin into Skin/<name>/ of a test program folder: one small generated
// picture per picture key (every one 195 twips square unless set otherwise, each in its own
// colour) and a skin.ini in GBK with CR LF naming them, with three colours.
class TestSkin {
public:
    TestSkin(const TempProgramFolder& folder, QString name)
        : folder_(folder), name_(std::move(name)) {}

    // Picture size in twips (a multiple of 15).
    TestSkin& size(SkinKey key, QSize twips) {
        sizes_[key] = twips;
        return *this;
    }
    TestSkin& allSizes(QSize twips) {
        defaultSize_ = twips;
        return *this;
    }
    // The value text written for a key instead of the generated one.
    TestSkin& value(SkinKey key, const QString& text) {
        values_[key] = text;
        return *this;
    }
    // Leaves a key out of skin.ini.
    TestSkin& omit(SkinKey key) {
        omitted_.insert(key, true);
        return *this;
    }
    TestSkin& edition(const QString& text) {
        edition_ = text;
        return *this;
    }

    QString folderPath() const { return folder_.file(relative(QString())); }

    // The colour each generated picture is filled with.
    static QColor fill(SkinKey key) {
        return QColor::fromHsv((SkinKeys::slot(key) * 37) % 360, 160, 220);
    }

    void write() const {
        QString ini =
            QStringLiteral("[main]\r\nEdition=%1\r\n[SkinInfo]\r\nSkinIndex=7\r\n").arg(edition_);
        ini += QStringLiteral("[folder]\r\n");
        for (int slot = 0; slot < SkinKeys::count; ++slot) {
            const SkinKey key = SkinKeys::at(slot);
            if (!SkinKeys::isPicture(key))
                continue;
            writePicture(key);
            line(ini, key, SkinKeys::name(key) + QStringLiteral(".bmp"));
        }
        ini += QStringLiteral("[color]\r\n");
        line(ini, SkinKey::win_forecolor, QStringLiteral("255"));
        line(ini, SkinKey::win_comcolor, QStringLiteral("&H800000"));
        line(ini, SkinKey::win_backcolor, QStringLiteral("&HF0E0D0"));
        folder_.write(relative(QStringLiteral("skin.ini")), Codec::encode(ini));
    }

private:
    QString relative(const QString& file) const {
        return QStringLiteral("Skin/") + name_ + QLatin1Char('/') + file;
    }

    void line(QString& ini, SkinKey key, const QString& generated) const {
        if (!omitted_.contains(key))
            ini += SkinKeys::name(key) + QLatin1Char('=') + values_.value(key, generated) +
                   QStringLiteral("\r\n");
    }

    void writePicture(SkinKey key) const {
        const QSize pixels = sizes_.value(key, defaultSize_) / twipsPerPixel;
        QImage image(pixels, QImage::Format_RGB32);
        image.fill(fill(key));
        QPainter painter(&image);
        painter.setPen(fill(key).darker(160));
        painter.drawRect(0, 0, pixels.width() - 1, pixels.height() - 1);
        painter.end();
        const QString file = folder_.file(relative(SkinKeys::name(key) + QStringLiteral(".bmp")));
        QDir().mkpath(QFileInfo(file).path());
        image.save(file, "BMP");
    }

    const TempProgramFolder& folder_;
    QString name_;
    QSize defaultSize_{195, 195};
    QMap<SkinKey, QSize> sizes_;
    QMap<SkinKey, QString> values_;
    QMap<SkinKey, bool> omitted_;
    QString edition_ = QStringLiteral("3.1");
};
