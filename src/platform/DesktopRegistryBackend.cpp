/*
 * Answers registry calls from desktop files and GIO. There are two kinds of key. The Run key under
 * localMachine reads and writes an XDG autostart entry under configFolder_. A
 * "<scheme>\shell\open\command" key under classesRoot answers with the desktop's default handler
 * for that scheme, rebuilt as a command line holding the address placeholder. openKey records each
 * accepted key under a new handle in openKeys_, and answers 0 for any other key. The value calls
 * look the handle up, and closeKey forgets it.
 */
#include "DesktopRegistryBackend.h"

#include "platform/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace {

// The subkey is compared without case, and may have one trailing backslash.
const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runValue = QStringLiteral("Linkvane");
// This marks where the address goes in a scheme's command line.
const QString addressPlaceholder = QStringLiteral("%1");
const char desktopEntryGroup[] = "Desktop Entry";

// Only one trailing backslash is dropped, so "...\Run\" matches just as "...\Run" does.
QString withoutTrailingBackslash(const QString& subkey) {
    return subkey.endsWith(QLatin1Char('\\')) ? subkey.chopped(1) : subkey;
}

// The scheme of "<scheme>\shell\open\command", when the subkey has that form.
std::optional<QString> schemeOfCommandKey(const QString& subkey) {
    // A scheme starts with a letter, followed by letters, digits, '+', '.' or '-'. Matching
    // ignores case, so "mailto\Shell\Open\Command" gives "mailto".
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)\\\\shell\\\\open\\\\command$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(withoutTrailingBackslash(subkey));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

// One argument of a desktop entry's Exec line, quoted where it must be.
QString execQuoted(const QString& argument) {
    static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`]"));
    // An empty argument is quoted so that it stays a word.
    const bool mustQuote = argument.isEmpty() || reserved.match(argument).hasMatch();
    QString quoted;
    for (const QChar c : argument) {
        // Every '%' is doubled because field codes start with it: a%b becomes a%%b, left unquoted.
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        else if (mustQuote && QStringLiteral("\"`$\\").contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // For example, /opt/my app/run becomes "/opt/my app/run".
    return mustQuote ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted;
}

// Words joined into a command line; a word holding a blank is put in double quotes.
QString joinedCommand(const QStringList& words) {
    QStringList parts;
    for (const QString& word : words)
        parts << (word.contains(QLatin1Char(' ')) ? QLatin1Char('"') + word + QLatin1Char('"')
                                                  : word);
    return parts.join(QLatin1Char(' '));
}

// A boolean key of the entry; fallback when it is missing or not a boolean.
bool booleanOr(GKeyFile* entry, const char* key, bool fallback) {
    // GLib sets the error when the key is missing or not a boolean.
    g_autoptr(GError) error = nullptr;
    const bool value = g_key_file_get_boolean(entry, desktopEntryGroup, key, &error);
    return error ? fallback : value;
}

// An autostart entry the desktop skips: hidden, or switched off.
bool isDisabled(GKeyFile* entry) {
    // A missing X-GNOME-Autostart-enabled key counts as enabled.
    return booleanOr(entry, "Hidden", false) ||
           !booleanOr(entry, "X-GNOME-Autostart-enabled", true);
}

// The result is empty when no default application exists, it has no command line, or its Exec
// cannot be split; openKey then refuses the key.
QString handlerCommand(const QString& scheme) {
    g_autoptr(GAppInfo) info = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!info)
        return QString();
    const char* exec = g_app_info_get_commandline(info);
    if (!exec)
        return QString();
    // The name, icon and desktop file fill %c, %i and %k; the icon and file come only from a
    // desktop app info.
    DesktopRegistryBackend::ExecContext context;
    context.name = QString::fromUtf8(g_app_info_get_name(info));
    if (G_IS_DESKTOP_APP_INFO(info)) {
        GDesktopAppInfo* desktop = G_DESKTOP_APP_INFO(info);
        g_autofree char* icon = g_desktop_app_info_get_string(desktop, "Icon");
        context.icon = QString::fromUtf8(icon);
        context.desktopFile = QString::fromUtf8(g_desktop_app_info_get_filename(desktop));
    }
    return DesktopRegistryBackend::commandLineFromExec(QString::fromUtf8(exec), context)
        .value_or(QString());
}

} // namespace

DesktopRegistryBackend::DesktopRegistryBackend(QString configFolder)
    : configFolder_(std::move(configFolder)) {}

QString DesktopRegistryBackend::userConfigFolder() {
    // XDG_CONFIG_HOME is used only when it is absolute; an empty or relative value falls back to
    // ~/.config.
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.config");
}

std::optional<QString> DesktopRegistryBackend::commandLineFromExec(const QString& exec,
                                                                   const ExecContext& context) {
    // The arguments are rebuilt one by one. A whole "%i" becomes "--icon" and the icon, or nothing
    // when there is no icon. "%%" becomes '%', "%c" the name and "%k" the desktop file. The first
    // %u, %U, %f or %F splits its argument around the placeholder. Any later or unknown code is
    // dropped, and a final lone '%' stays as it is.
    const std::optional<QStringList> arguments = CommandLine::split(exec);
    if (!arguments || arguments->isEmpty())
        return std::nullopt;
    QStringList words;
    bool placed = false;
    for (const QString& argument : *arguments) {
        if (argument == QLatin1String("%i")) {
            if (!context.icon.isEmpty())
                words << QStringLiteral("--icon") << CommandLine::quoted(context.icon);
            continue;
        }
        QString before;
        QString after;
        bool placeholderHere = false;
        QString* out = &before;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            const QChar c = argument[i];
            if (c != QLatin1Char('%') || i + 1 == argument.size()) {
                out->append(c);
                continue;
            }
            const QChar code = argument[++i];
            if (code == QLatin1Char('%'))
                out->append(code);
            else if (code == QLatin1Char('c'))
                out->append(context.name);
            else if (code == QLatin1Char('k'))
                out->append(context.desktopFile);
            else if (QStringLiteral("uUfF").contains(code) && !placed) {
                placed = placeholderHere = true;
                out = &after;
            }
        }
        // An argument left empty by dropped codes adds no word.
        if (!placeholderHere) {
            if (!before.isEmpty())
                words << CommandLine::quoted(before);
            continue;
        }
        // The text on each side of the placeholder is quoted separately. For example, "--url=%u"
        // gives the quoted "--url=" followed by %1.
        words << (before.isEmpty() ? QString() : CommandLine::quoted(before)) + addressPlaceholder +
                     (after.isEmpty() ? QString() : CommandLine::quoted(after));
    }
    // Without any file code, the address is put last; for example, "app --new" gives "app --new
    // %1".
    if (!placed)
        words << addressPlaceholder;
    return words.join(QLatin1Char(' '));
}

// Handle 0 means refused. A scheme's command is read once, here, and every later query of that
// handle gets the same command.
RegistryBackend::Key DesktopRegistryBackend::openKey(quint32 root, const QString& subkey) {
    OpenKey key;
    if (root == localMachine &&
        withoutTrailingBackslash(subkey).compare(runKey, Qt::CaseInsensitive) == 0) {
        key.isRun = true;
    } else if (root == classesRoot) {
        const std::optional<QString> scheme = schemeOfCommandKey(subkey);
        if (!scheme)
            return 0;
        key.handlerCommand = handlerCommand(*scheme);
        if (key.handlerCommand.isEmpty())
            return 0;
    } else {
        return 0;
    }
    openKeys_.insert(nextKey_, key);
    return nextKey_++;
}

// A scheme key answers only its default value, which has the empty name. The Run key answers only
// runValue, matched without case, by reading the autostart file on every query.
std::optional<RegistryBackend::Value> DesktopRegistryBackend::queryValue(Key key,
                                                                         const QString& name) {
    const auto open = openKeys_.constFind(key);
    if (open == openKeys_.cend())
        return std::nullopt;
    std::optional<QString> text;
    if (!open->isRun && name.isEmpty())
        text = open->handlerCommand;
    else if (open->isRun && name.compare(runValue, Qt::CaseInsensitive) == 0)
        text = readAutostartCommand();
    if (!text)
        return std::nullopt;
    Value value;
    value.text = *text;
    return value;
}

// Writing is allowed only for runValue on an open Run key.
bool DesktopRegistryBackend::setString(Key key, const QString& name, const QString& text) {
    const auto open = openKeys_.constFind(key);
    if (open == openKeys_.cend() || !open->isRun ||
        name.compare(runValue, Qt::CaseInsensitive) != 0)
        return false;
    return writeAutostartCommand(text);
}

bool DesktopRegistryBackend::deleteValue(Key key, const QString& name) {
    const auto open = openKeys_.constFind(key);
    if (open == openKeys_.cend() || !open->isRun ||
        name.compare(runValue, Qt::CaseInsensitive) != 0)
        return false;
    // A file that is missing, or that cannot be removed, makes this false.
    return QFile::remove(autostartFile());
}

void DesktopRegistryBackend::closeKey(Key key) {
    // Removing an unknown handle changes nothing.
    openKeys_.remove(key);
}

QString DesktopRegistryBackend::autostartFile() const {
    return configFolder_ + QStringLiteral("/autostart/linkvane.desktop");
}

std::optional<QString> DesktopRegistryBackend::readAutostartCommand() const {
    g_autoptr(GKeyFile) file = g_key_file_new();
    // A missing, unreadable, hidden or switched-off entry reads as no value.
    if (!g_key_file_load_from_file(file, QFile::encodeName(autostartFile()).constData(),
                                   G_KEY_FILE_NONE, nullptr) ||
        isDisabled(file))
        return std::nullopt;
    g_autofree char* exec = g_key_file_get_string(file, desktopEntryGroup, "Exec", nullptr);
    if (!exec)
        return std::nullopt;
    // The split undoes the Exec quoting, and the "%%" replacement undoes the doubling from
    // execQuoted. Joining then quotes words holding blanks, so "/opt/my app/run" comes back in
    // double quotes.
    std::optional<QStringList> words = CommandLine::split(QString::fromUtf8(exec));
    if (!words)
        return std::nullopt;
    for (QString& word : *words)
        word.replace(QLatin1String("%%"), QLatin1String("%"));
    return joinedCommand(*words);
}

// The data is a program path; blanks after it separate nothing and are left out.
bool DesktopRegistryBackend::writeAutostartCommand(const QString& command) const {
    // For example, "/usr/bin/linkvane  " is stored as "/usr/bin/linkvane". A command that is all
    // blanks writes nothing.
    qsizetype end = command.size();
    while (end > 0 && command[end - 1].isSpace())
        --end;
    const QString program = command.left(end);
    if (program.isEmpty() || !QDir().mkpath(configFolder_ + QStringLiteral("/autostart")))
        return false;
    // A fresh key file replaces the whole entry, Hidden included. Setting the enabled key to true
    // makes isDisabled read the written entry as on.
    g_autoptr(GKeyFile) file = g_key_file_new();
    g_key_file_set_string(file, desktopEntryGroup, "Type", "Application");
    g_key_file_set_string(file, desktopEntryGroup, "Name", "Linkvane");
    g_key_file_set_string(file, desktopEntryGroup, "Exec",
                          execQuoted(program).toUtf8().constData());
    g_key_file_set_boolean(file, desktopEntryGroup, "X-GNOME-Autostart-enabled", TRUE);
    return g_key_file_save_to_file(file, QFile::encodeName(autostartFile()).constData(), nullptr);
}
