#pragma once

#include <QString>
#include <array>
#include <optional>

class IniFile;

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
