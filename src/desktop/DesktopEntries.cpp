#include "desktop/DesktopEntries.h"

#include "platform/CommandLine.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

namespace {

// A scheme's handler as GIO knows it, started by GIO's own launcher, which expands the field
// codes of its desktop entry.
class GioSchemeHandler : public SchemeHandler {
public:
    // Takes over the reference to info.
    GioSchemeHandler(GAppInfo* info, QString program) : info_(info), program_(std::move(program)) {}
    ~GioSchemeHandler() override { g_object_unref(info_); }
    GioSchemeHandler(const GioSchemeHandler&) = delete;
    GioSchemeHandler& operator=(const GioSchemeHandler&) = delete;

    QString program() const override { return program_; }
    // The address goes over as AddressUri makes it, so no character of it can end a quote of
    // the handler's command line.
    bool open(const QString& address) override {
        QByteArray uri = AddressUri::of(address).toLatin1();
        GList uris{uri.data(), nullptr, nullptr};
        return g_app_info_launch_uris(info_, &uris, nullptr, nullptr);
    }

private:
    GAppInfo* info_;
    QString program_;
};

// The first word of the handler's command line, or empty text when it has none.
QString programOf(GAppInfo* info) {
    const char* commandLine = g_app_info_get_commandline(info);
    if (!commandLine)
        return QString();
    const std::optional<QStringList> words = CommandLine::split(QString::fromUtf8(commandLine));
    return words ? words->first() : QString();
}

} // namespace

std::unique_ptr<SchemeHandler> GioSchemeHandlers::defaultFor(const QString& scheme) {
    GAppInfo* info = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!info)
        return nullptr;
    QString program = programOf(info);
    if (program.isEmpty()) {
        g_object_unref(info);
        return nullptr;
    }
    return std::make_unique<GioSchemeHandler>(info, std::move(program));
}

namespace {

const char desktopEntryGroup[] = "Desktop Entry";
const char enabledKey[] = "X-GNOME-Autostart-enabled";

// One argument of an Exec line: "%" doubled, and in double quotes with its quote, backquote,
// dollar and backslash escaped when it holds a character the Exec rules reserve.
QString execArgument(const QString& argument) {
    static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`]"));
    const bool mustQuote = argument.isEmpty() || reserved.match(argument).hasMatch();
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        else if (mustQuote && QStringLiteral("\"`$\\").contains(c))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return mustQuote ? QLatin1Char('"') + quoted + QLatin1Char('"') : quoted;
}

// The Exec line that starts program. GLib looks for the program of an Exec line before it
// turns "%%" back into "%", and passes over an entry whose program it cannot find; a path
// holding "%" is therefore handed to sh as its $0 (env would take a path holding "=" for a
// variable).
QString execLine(const QString& program) {
    if (!program.contains(QLatin1Char('%')))
        return execArgument(program);
    return QStringLiteral("sh -c ") + execArgument(QStringLiteral("exec \"$0\"")) +
           QLatin1Char(' ') + execArgument(program);
}

} // namespace

XdgAutostartEntry::XdgAutostartEntry(QString configFolder)
    : configFolder_(std::move(configFolder)) {}

bool XdgAutostartEntry::isOn() const {
    if (!XdgAutostartFile::isThere(configFolder_))
        return false;
    g_autoptr(GDesktopAppInfo) entry =
        g_desktop_app_info_new_from_filename(QFile::encodeName(file()).constData());
    if (!entry)
        return false;
    const char* command = g_app_info_get_commandline(G_APP_INFO(entry));
    if (!command || !*command || g_desktop_app_info_get_is_hidden(entry) ||
        !g_desktop_app_info_get_show_in(entry, nullptr))
        return false;
    return !g_desktop_app_info_has_key(entry, enabledKey) ||
           g_desktop_app_info_get_boolean(entry, enabledKey);
}

bool XdgAutostartEntry::turnOn(const QString& program) {
    if (program.isEmpty() || !QDir().mkpath(folder()))
        return false;
    g_autoptr(GKeyFile) entry = g_key_file_new();
    g_key_file_set_string(entry, desktopEntryGroup, "Type", "Application");
    g_key_file_set_string(entry, desktopEntryGroup, "Name", "Linkvane");
    g_key_file_set_string(entry, desktopEntryGroup, "Exec", execLine(program).toUtf8().constData());
    g_key_file_set_boolean(entry, desktopEntryGroup, enabledKey, TRUE);
    return g_key_file_save_to_file(entry, QFile::encodeName(file()).constData(), nullptr);
}

bool XdgAutostartEntry::turnOff() {
    return QFile::remove(file());
}

QString XdgAutostartEntry::folder() const {
    return XdgAutostartFile::folderIn(configFolder_);
}

QString XdgAutostartEntry::file() const {
    return XdgAutostartFile::in(configFolder_);
}
