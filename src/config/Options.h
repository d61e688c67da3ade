#pragma once

#include <QString>
#include <array>
#include <optional>

class AutostartEntry;
class IniFile;

// The program's settings: Options.ini, the hosts of Web.ini, and the desktop's autostart entry
// as the menu switches it.

// The settings of Options.ini held in memory. Each read is its own step so that start-up
// can place other work between them; every change is written through to the file at once.
class Options {
public:
    // The six numbered settings "Set1" to "Set6" of section "System", in that order.
    enum class Switch {
        ShowAllEntries,        // Set1: the URL list shows every category
        ShowNames,             // Set2: rows show site names, not addresses
        StayOnTop,             // Set3
        StartInSmallWindow,    // Set4
        SmallWindowAfterVisit, // Set5
        EntertainmentNews,     // Set6: the news kind, 1 for entertainment
    };

    explicit Options(const IniFile& ini);

    // Options.ini of a program folder.
    static QString pathIn(const QString& programFolder);
    // The FilePath that asks for no library at start ("NO").
    static bool isNoLibrary(const QString& filePath);

    void setOptionsPath(const QString& path);
    const QString& optionsPath() const { return optionsPath_; }

    // Reads "SkinPath" (System) and answers it.
    QString readSkinPath();
    // Reads "FilePath" (System) and answers it.
    QString readFilePath();
    // Reads "Set1" to "Set5", then "Set6" (System).
    void readSwitches();
    // Reads "Edition" (main).
    void readEdition();

    const QString& skinPath() const { return skinPath_; }
    const QString& filePath() const { return filePath_; }
    const QString& edition() const { return edition_; }
    // The value as a 16-bit number; text that is not a whole number is 0.
    qint16 value(Switch which) const;
    // Only the value 1 is on.
    bool isOn(Switch which) const { return value(which) == 1; }

    // Write-through setters (Options.ini first, then memory). Throw FileError.
    void setSkinPath(const QString& name);
    // Keeps the remembered name when Options.ini cannot hold this one.
    void setFilePath(const QString& name);
    void setSwitch(Switch which, bool on);
    // Flips a switch the way its menu item does: on becomes "0", anything else "1".
    void toggle(Switch which);

    static QString keyOf(Switch which);
    static qint16 toValue(const QString& text);

private:
    QString read(const QString& section, const QString& key) const;
    void write(const QString& key, const QString& value) const;

    const IniFile& ini_;
    QString optionsPath_;
    QString skinPath_;
    QString filePath_;
    QString edition_;
    std::array<qint16, 6> switches_{};
};

// The hosts of the maker's web server and of the search services ("host" or "host:port"),
// from section [Web] of Web.ini in the program folder; a missing key keeps its default.
class WebHosts {
public:
    static WebHosts load(const QString& programFolder);

    QString mainHost = QStringLiteral("127.0.0.1:47315");
    QString forumHost = QStringLiteral("127.0.0.1:47315");
    QString secondHost = QStringLiteral("127.0.0.1:47315");
    QString netEaseHost = QStringLiteral("so.163.com:81");  // search-union server
    QString netEasePageHost = QStringLiteral("so.163.com"); // its search page
    QString baiduHost = QStringLiteral("www.baidu.com");
    QString host3721 = QStringLiteral("search.3721.com");
    QString token3721 = QStringLiteral("bGlua3ZhbmUtcGFydG5lci10b2tlbg%3D%3D"); // query text
    QString sinaHost = QStringLiteral("search.sina.com.cn");
    QString googleHost = QStringLiteral("www.google.com");

    QString messagePageUrl() const;
    // newsKind 1: entertainment, otherwise current affairs.
    QString newsPageUrl(int newsKind, const QString& skinNewsIndex) const;
    QString homePageUrl() const;
    QString forumPageUrl() const;
    QString secondSiteUrl() const;
};

// The menu's switch of the desktop's autostart entry for the running executable.
class Autostart {
public:
    // executablePath: the absolute path of the running executable.
    Autostart(AutostartEntry& entry, QString executablePath);

    // Whether the menu item starts checked: the session starts what the entry names.
    bool isOn() const;
    // The click on the menu item: a checked item removes the entry, an unchecked one writes
    // it. Answers the new check state, whatever the desktop made of the change; the next
    // start reads the entry back.
    bool toggle(bool checked) const;

private:
    AutostartEntry& entry_;
    QString executablePath_;
};
