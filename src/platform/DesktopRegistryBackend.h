#pragma once

#include "platform/RegistryBackend.h"

#include <QHash>
#include <QStringList>

// The registry as the desktop keeps it. Two keys exist:
// - HKEY_CLASSES_ROOT\<scheme>\shell\open\command: its default value is the command line of
//   the desktop's default handler for the scheme, "%1" standing for the address;
// - HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Run: its value "Linkvane" is
//   the autostart entry <config folder>/autostart/linkvane.desktop, the data its command;
//   an entry the desktop skips (Hidden, X-GNOME-Autostart-enabled=false) holds no value.
// Every other key does not exist.
class DesktopRegistryBackend : public RegistryBackend {
public:
    // configFolder holds autostart/; userConfigFolder() is the user's.
    explicit DesktopRegistryBackend(QString configFolder);
    // $XDG_CONFIG_HOME when set to an absolute path, else ~/.config.
    static QString userConfigFolder();

    Key openKey(quint32 root, const QString& subkey) override;
    std::optional<Value> queryValue(Key key, const QString& name) override;
    bool setString(Key key, const QString& name, const QString& text) override;
    bool deleteValue(Key key, const QString& name) override;
    void closeKey(Key key) override;

    // Field codes of a desktop entry's Exec line that the command line needs.
    struct ExecContext {
        QString name;        // %c
        QString icon;        // %i
        QString desktopFile; // %k
    };
    // A command line of shell-quoted words with "%1" where the address goes (appended when
    // the Exec line takes none); nullopt when the Exec line cannot be parsed.
    static std::optional<QString> commandLineFromExec(const QString& exec,
                                                      const ExecContext& context);

private:
    struct OpenKey {
        bool isRun = false;
        QString handlerCommand;
    };

    QString autostartFile() const;
    std::optional<QString> readAutostartCommand() const;
    bool writeAutostartCommand(const QString& command) const;

    QString configFolder_;
    QHash<Key, OpenKey> openKeys_;
    Key nextKey_ = 1;
};
