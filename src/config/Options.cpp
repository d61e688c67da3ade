/*
 * Keeps Options.ini settings in memory, loads the hosts of Web.ini and switches the autostart
 * entry. Options reads and writes every key through the shared IniFile at optionsPath_, so
 * setOptionsPath must come before any read or set. Each read step fills its own cached field. Each
 * setter writes the file before updating memory, so a write that throws leaves memory unchanged.
 * WebHosts::load starts from the defaults and replaces a host only when Web.ini gives non-empty
 * trimmed text.
 */
#include "Options.h"

#include "IniFile.h"
#include "platform/AutostartEntry.h"
#include "platform/Codec.h"
#include "platform/Text.h"

namespace {

const QString systemSection = QStringLiteral("System");
const QString skinPathKey = QStringLiteral("SkinPath");
const QString filePathKey = QStringLiteral("FilePath");

} // namespace

Options::Options(const IniFile& ini) : ini_(ini) {}

QString Options::pathIn(const QString& programFolder) {
    return programFolder + QStringLiteral("/Options.ini");
}

bool Options::isNoLibrary(const QString& filePath) {
    return filePath == QStringLiteral("NO");
}

void Options::setOptionsPath(const QString& path) {
    optionsPath_ = path;
}

QString Options::readSkinPath() {
    skinPath_ = read(systemSection, skinPathKey);
    return skinPath_;
}

QString Options::readFilePath() {
    filePath_ = read(systemSection, filePathKey);
    return filePath_;
}

void Options::readSwitches() {
    // Switch i reads key Set(i+1), so the enum order and the array index must stay in step: index
    // 0 reads Set1.
    for (int i = 0; i < int(switches_.size()); ++i)
        switches_[i] = toValue(read(systemSection, keyOf(Switch(i))));
}

void Options::readEdition() {
    // Edition is the only setting read from section main; writes always go to System.
    edition_ = read(QStringLiteral("main"), QStringLiteral("Edition"));
}

qint16 Options::value(Switch which) const {
    return switches_[int(which)];
}

void Options::setSkinPath(const QString& name) {
    write(skinPathKey, name);
    skinPath_ = name;
}

void Options::setFilePath(const QString& name) {
    // A name GBK cannot hold would be read back as another file's.
    if (!Codec::unheld(name).isEmpty())
        return;
    write(filePathKey, name);
    filePath_ = name;
}

void Options::setSwitch(Switch which, bool on) {
    write(keyOf(which), on ? QStringLiteral("1") : QStringLiteral("0"));
    switches_[int(which)] = on ? 1 : 0;
}

void Options::toggle(Switch which) {
    // Any value other than 1, such as 0 or 2, counts as off and becomes "1".
    setSwitch(which, !isOn(which));
}

QString Options::keyOf(Switch which) {
    // StayOnTop, index 2, gives "Set3".
    return QStringLiteral("Set") + QString::number(int(which) + 1);
}

qint16 Options::toValue(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed before parsing: " 12 " gives 12, while "x" or "70000" gives 0
    // because the parse fails.
    const qint16 number = Spaces::trim(text).toShort(&ok);
    return ok ? number : 0;
}

QString Options::read(const QString& section, const QString& key) const {
    return ini_.readValue(optionsPath_, section, key);
}

void Options::write(const QString& key, const QString& value) const {
    ini_.writeValue(optionsPath_, systemSection, key, value);
}

WebHosts WebHosts::load(const QString& programFolder) {
    const QString path = programFolder + QStringLiteral("/Web.ini");
    WebHosts hosts;
    const auto read = [&path](const char* key, QString& host) {
        const QString value =
            Spaces::trim(IniFile::readValueQuietly(path, QStringLiteral("Web"), QLatin1String(key)))
                .toString();
        // A missing file or key yields empty text, so the default stays.
        if (!value.isEmpty())
            host = value;
    };
    read("MainHost", hosts.mainHost);
    read("ForumHost", hosts.forumHost);
    read("SecondHost", hosts.secondHost);
    read("NetEaseHost", hosts.netEaseHost);
    read("NetEasePageHost", hosts.netEasePageHost);
    read("BaiduHost", hosts.baiduHost);
    read("Host3721", hosts.host3721);
    read("Token3721", hosts.token3721);
    read("SinaHost", hosts.sinaHost);
    read("GoogleHost", hosts.googleHost);
    return hosts;
}

QString WebHosts::messagePageUrl() const {
    return QStringLiteral("http://") + mainHost + QStringLiteral("/msg.htm");
}

QString WebHosts::newsPageUrl(int newsKind, const QString& skinNewsIndex) const {
    return QStringLiteral("http://") + mainHost +
           (newsKind == 1 ? QStringLiteral("/new/entnews/") : QStringLiteral("/new/realnews/")) +
           skinNewsIndex + QStringLiteral(".htm");
}

QString WebHosts::homePageUrl() const {
    return QStringLiteral("http://") + mainHost + QLatin1Char('/');
}

QString WebHosts::forumPageUrl() const {
    return QStringLiteral("http://") + forumHost + QStringLiteral("/Ibbs/index.asp?ibbs=corvex");
}

QString WebHosts::secondSiteUrl() const {
    return QStringLiteral("http://") + secondHost + QLatin1Char('/');
}

Autostart::Autostart(AutostartEntry& entry, QString executablePath)
    : entry_(entry), executablePath_(std::move(executablePath)) {}

bool Autostart::isOn() const {
    return entry_.isOn();
}

bool Autostart::toggle(bool checked) const {
    if (checked) {
        entry_.turnOff();
        return false;
    }
    entry_.turnOn(executablePath_);
    return true;
}
