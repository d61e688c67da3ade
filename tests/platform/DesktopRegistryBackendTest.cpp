/*
 * Tests DesktopRegistryBackend, which answers registry calls on a Linux desktop.
 * commandLineFromExec turns a desktop entry's Exec line into a shell command with %1 for the URL.
 * openKey opens the Run key but refuses other paths and roots. Through Registry and Autostart, the
 * program's Run value becomes a linkvane.desktop file in the autostart folder under the XDG config
 * home. The fixture reads that file back with GLib's key file parser and CommandLine::split to
 * check its quoting, all inside xdgSandbox.
 */
#include "platform/DesktopRegistryBackend.h"

#include "config/Autostart.h"
#include "config/Registry.h"
#include "platform/CommandLine.h"
#include "support/ScriptedDialogs.h"
#include "support/XdgSandbox.h"

#include <QDir>
#include <QFile>

#pragma push_macro("signals")
#undef signals
#include <glib.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>

namespace {

// The URL codes %u and %U become %1. Double quotes become single-quote shell quoting, with an
// inner ' written as '\''. %i gives "--icon" and the icon name, %c gives the quoted name and %k
// gives the entry's path, while %f is dropped. A line with no URL code gets " %1" appended.
TEST(DesktopRegistryCommandTest, BuildsCommandLinesFromExecLines) {
    const DesktopRegistryBackend::ExecContext context{
        QStringLiteral("Web Browser"), QStringLiteral("web"), QStringLiteral("/apps/b.desktop")};
    struct Case {
        QString exec;
        QString command;
    };
    const QList<Case> cases = {
        {QStringLiteral("firefox %u"), QStringLiteral("firefox %1")},
        {QStringLiteral("/usr/bin/b --new-window %U"),
         QStringLiteral("/usr/bin/b --new-window %1")},
        {QStringLiteral("\"/opt/My Browser/b\" %u"), QStringLiteral("'/opt/My Browser/b' %1")},
        {QStringLiteral("browser"), QStringLiteral("browser %1")},
        {QStringLiteral("b --url=%u --x"), QStringLiteral("b --url=%1 --x")},
        {QStringLiteral("b %i --class %c %u %f"),
         QStringLiteral("b --icon web --class 'Web Browser' %1")},
        {QStringLiteral("b \"it's\" %k %u"), QStringLiteral("b 'it'\\''s' /apps/b.desktop %1")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopRegistryBackend::commandLineFromExec(c.exec, context), c.command)
            << c.exec.toStdString();
    }
    // An unclosed quote or an empty Exec line gives no command at all.
    EXPECT_FALSE(DesktopRegistryBackend::commandLineFromExec(QStringLiteral("\"b %u"), context));
    EXPECT_FALSE(DesktopRegistryBackend::commandLineFromExec(QString(), context));
}

TEST(DesktopRegistryBackendTest, OnlyTheTwoKnownKeysExist) {
    // Built first, so the sandboxed XDG folders exist before the backend reads them.
    xdgSandbox();
    DesktopRegistryBackend backend(xdgSandbox().configHome());
    // 0 is the handle for a key that cannot be opened.
    EXPECT_EQ(backend.openKey(RegistryBackend::localMachine, QStringLiteral("Software\\Other")),
              0u);
    // The Run path under a raw root value other than the named constants is refused, so the root
    // counts as well as the path.
    EXPECT_EQ(backend.openKey(0x80000001,
                              QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run")),
              0u);
    // Unknown schemes, a trailing backslash and a scheme with a space all fail to open.
    EXPECT_EQ(backend.openKey(RegistryBackend::classesRoot,
                              QStringLiteral("nosuchscheme\\shell\\open\\command\\")),
              0u);
    EXPECT_EQ(
        backend.openKey(RegistryBackend::classesRoot, QStringLiteral("a b\\shell\\open\\command")),
        0u);
    // Written here as "SOFTWARE", the Run path still opens, so the path is matched without regard
    // to case.
    const RegistryBackend::Key run =
        backend.openKey(RegistryBackend::localMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"));
    ASSERT_NE(run, 0u);
    // Under Run only the program's own value is handled: "Other" can be neither written nor read.
    EXPECT_FALSE(backend.setString(run, QStringLiteral("Other"), QStringLiteral("/bin/true")));
    EXPECT_FALSE(backend.queryValue(run, QStringLiteral("Other")));
    backend.closeKey(run);
    EXPECT_FALSE(backend.queryValue(run, QStringLiteral("Linkvane")));
}

// SetUp and TearDown empty the autostart folder, so an entry left by one test cannot decide the
// next.
class AutostartEntryTest : public ::testing::Test {
protected:
    void SetUp() override { QDir(entryFolder()).removeRecursively(); }
    void TearDown() override { QDir(entryFolder()).removeRecursively(); }

    static QString entryFolder() {
        return xdgSandbox().configHome() + QStringLiteral("/autostart");
    }
    static QString entryFile() { return entryFolder() + QStringLiteral("/linkvane.desktop"); }
    static QByteArray readEntry() {
        QFile file(entryFile());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // Members initialise in declaration order: the registry is built after dialogs and backend,
    // and autostart after the registry.
    const XdgSandbox& xdg = xdgSandbox(); // before the backend reads the variables
    ScriptedDialogs dialogs;
    DesktopRegistryBackend backend{DesktopRegistryBackend::userConfigFolder()};
    Registry registry{dialogs, backend};
    // A folder whose name needs quoting in a desktop entry.
    const QString folder = QStringLiteral("/opt/Link \"vane\" $HOME 100%");
    Autostart autostart{registry, folder + QStringLiteral("/linkvane")};
};

// toggle takes the current state, so toggle(false) switches autostart on and returns true.
TEST_F(AutostartEntryTest, SwitchingOnWritesADesktopEntryRunningTheProgram) {
    EXPECT_EQ(DesktopRegistryBackend::userConfigFolder(), xdgSandbox().configHome());
    EXPECT_FALSE(autostart.isOn());
    EXPECT_TRUE(autostart.toggle(false));
    ASSERT_TRUE(QFile::exists(entryFile()));

    const QByteArray entry = readEntry();
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(entry.contains("\nType=Application\n"));
    // Exec quoting, then the key file's own escaping of each backslash.
    EXPECT_TRUE(entry.contains(R"(Exec="/opt/Link \\"vane\\" \\$HOME 100%%/linkvane")"
                               "\n"))
        << entry.toStdString();

    // g_autoptr and g_autofree release the key file and the string when the scope ends.
    g_autoptr(GKeyFile) keyFile = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_data(keyFile, entry.constData(), entry.size(), G_KEY_FILE_NONE,
                                          nullptr));
    // GLib's reader undoes the key file's own backslash escaping, so exec holds the Exec quoting
    // alone.
    g_autofree char* exec = g_key_file_get_string(keyFile, "Desktop Entry", "Exec", nullptr);
    ASSERT_TRUE(exec);
    const std::optional<QStringList> words = CommandLine::split(QString::fromUtf8(exec));
    ASSERT_TRUE(words);
    ASSERT_EQ(words->size(), 1);
    // In a desktop entry, %% stands for a literal %, so collapsing it gives back the program path
    // as one word.
    EXPECT_EQ(QString(words->first()).replace(QStringLiteral("%%"), QStringLiteral("%")),
              folder + QStringLiteral("/linkvane"));

    // The Run value reads back as the program path in double quotes.
    EXPECT_TRUE(autostart.isOn());
    EXPECT_EQ(
        registry.readString(
            QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
            QStringLiteral("Linkvane")),
        QLatin1Char('"') + folder + QStringLiteral("/linkvane\""));
}

// Two rounds show that removing and rewriting the entry repeat cleanly. toggle(true) switches off
// and returns false, and the folder ends empty.
TEST_F(AutostartEntryTest, SwitchingOffRemovesTheEntryAndTwiceLeavesNothing) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(autostart.toggle(false));
        EXPECT_TRUE(QFile::exists(entryFile()));
        EXPECT_FALSE(autostart.toggle(true));
        EXPECT_FALSE(QFile::exists(entryFile()));
    }
    EXPECT_FALSE(autostart.isOn());
    EXPECT_TRUE(QDir(entryFolder()).isEmpty());
}

// An entry with Hidden=true or X-GNOME-Autostart-enabled=false reads as off, even when the other
// key says true. Any other value of the GNOME key, such as "maybe", reads as on.
TEST_F(AutostartEntryTest, AnEntryTheDesktopSkipsReadsAsOff) {
    struct Case {
        QByteArray keys;
        bool on;
    };
    const QList<Case> cases = {
        {"", true},
        {"Hidden=false\nX-GNOME-Autostart-enabled=true\n", true},
        {"X-GNOME-Autostart-enabled=maybe\n", true},
        {"Hidden=true\n", false},
        {"X-GNOME-Autostart-enabled=false\n", false},
        {"Hidden=true\nX-GNOME-Autostart-enabled=true\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        xdgSandbox().write(QStringLiteral("config/autostart/linkvane.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Linkvane\n"
                           "Exec=/opt/linkvane/linkvane\n" +
                               c.keys);
        EXPECT_EQ(autostart.isOn(), c.on);
    }
    // Switching on from there writes an entry the desktop runs.
    EXPECT_TRUE(autostart.toggle(autostart.isOn()));
    EXPECT_TRUE(autostart.isOn());
    EXPECT_FALSE(readEntry().contains("Hidden=true"));
}

// Switching off with only another program's entry present leaves that file alone and shows no
// message.
TEST_F(AutostartEntryTest, SwitchingOffWithNothingThereChangesNothing) {
    xdgSandbox().write(QStringLiteral("config/autostart/other.desktop"), "[Desktop Entry]\n");
    EXPECT_FALSE(autostart.toggle(true));
    EXPECT_EQ(QDir(entryFolder()).entryList(QDir::Files),
              QStringList{QStringLiteral("other.desktop")});
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
