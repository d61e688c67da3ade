#include "desktop/DesktopEntries.h"

#include "config/Options.h"
#include "platform/AutostartEntry.h"
#include "platform/DesktopModule.h"
#include "support/FakeBrowser.h"
#include "support/ModuleBeside.h"
#include "support/XdgSandbox.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <sys/stat.h>

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>

namespace {

class XdgAutostartEntryTest : public ::testing::Test {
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
    static void writeEntry(const QByteArray& keys) {
        xdgSandbox().write(QStringLiteral("config/autostart/linkvane.desktop"),
                           "[Desktop Entry]\nType=Application\nName=Linkvane\n" + keys);
    }
    // A program under programs/<folder>/linkvane that writes the path it was started by.
    static QString program(const QString& folder) {
        const QString relative = QStringLiteral("programs/") + folder + QStringLiteral("/linkvane");
        xdgSandbox().write(relative,
                           "#!/bin/sh\nprintf '%s' \"$0\" > \"" + QFile::encodeName(startedBy()) +
                               "\"\n",
                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return xdgSandbox().path(relative);
    }
    static QString startedBy() { return xdgSandbox().path(QStringLiteral("started-by")); }
    // Starts the entry as the session does, through GIO; the path the program was started by.
    static QString startEntry() {
        QFile::remove(startedBy());
        g_autoptr(GDesktopAppInfo) entry =
            g_desktop_app_info_new_from_filename(QFile::encodeName(entryFile()).constData());
        if (!entry || !g_app_info_launch(G_APP_INFO(entry), nullptr, nullptr, nullptr))
            return QStringLiteral("(not started)");
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(20)) {
            QFile file(startedBy());
            if (file.exists() && file.size() > 0 && file.open(QIODevice::ReadOnly))
                return QFile::decodeName(file.readAll());
            QCoreApplication::processEvents();
        }
        return QStringLiteral("(no start seen)");
    }

    const XdgSandbox& xdg = xdgSandbox(); // before the entry reads the variables
    XdgAutostartEntry entry{XdgAutostartFile::userConfigFolder()};
};

TEST_F(XdgAutostartEntryTest, TheEntryLivesInTheUsersConfigFolder) {
    EXPECT_EQ(XdgAutostartFile::userConfigFolder(), xdgSandbox().configHome());
    EXPECT_TRUE(entry.turnOn(program(QStringLiteral("plain"))));
    EXPECT_TRUE(QFile::exists(entryFile()));
}

// The program's own entry, as the desktop module reads and writes it.
TEST_F(XdgAutostartEntryTest, TheProgramsEntryGoesThroughTheDesktopModule) {
    const DesktopModule desktop = moduleBeside();
    ModuleAutostartEntry programsEntry{XdgAutostartFile::userConfigFolder(), desktop};
    EXPECT_FALSE(programsEntry.isOn());
    const QString path = program(QStringLiteral("plain"));
    EXPECT_TRUE(programsEntry.turnOn(path));
    EXPECT_TRUE(programsEntry.isOn());
    EXPECT_TRUE(entry.isOn());
    EXPECT_EQ(startEntry(), path);
    EXPECT_TRUE(programsEntry.turnOff());
    EXPECT_FALSE(programsEntry.isOn());
    EXPECT_FALSE(QFile::exists(entryFile()));
}

// Paths the Exec rules must quote or escape, and paths longer or wider than a short buffer:
// switched on, each reads back on and the session starts exactly that program.
TEST_F(XdgAutostartEntryTest, SwitchingOnWritesAnEntryTheSessionStartsTheProgramBy) {
    const QStringList folders = {
        QStringLiteral("plain"),
        QStringLiteral("Link \"vane\" $HOME 100%"),
        QStringLiteral("a=b 50%"),
        QStringLiteral("back\\slash `tick` 'single' #;&|<>*?~()"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral("浏览器"),
        QString(150, u'b') + QLatin1Char('/') + QString(150, u'c'),
        QString(40, u'汉') + QStringLiteral("%%u"),
    };
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QString path = program(folder);
        EXPECT_TRUE(entry.turnOn(path));
        EXPECT_TRUE(entry.isOn());
        EXPECT_EQ(startEntry(), path);
    }
}

TEST_F(XdgAutostartEntryTest, TheExecLineQuotesAndEscapesAsTheDesktopEntryRulesSay) {
    const QString plain = program(QStringLiteral("plain"));
    ASSERT_TRUE(entry.turnOn(plain));
    QByteArray written = readEntry();
    EXPECT_TRUE(written.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(written.contains("\nType=Application\n"));
    EXPECT_TRUE(written.contains("\nExec=" + QFile::encodeName(plain) + "\n")) << written.data();
    EXPECT_TRUE(written.contains("\nX-GNOME-Autostart-enabled=true\n"));

    // A "%" in the path: GLib would look for a program named with "%%", so sh starts it.
    // Exec quoting, then the key file's own escaping of each backslash.
    const QString odd = program(QStringLiteral("Link \"vane\" $HOME 100%"));
    ASSERT_TRUE(entry.turnOn(odd));
    written = readEntry();
    const QByteArray quotedFolder =
        QFile::encodeName(xdgSandbox().path(QStringLiteral("programs"))) +
        R"(/Link \\"vane\\" \\$HOME 100%%/linkvane")";
    EXPECT_TRUE(written.contains(R"(Exec=sh -c "exec \\"\\$0\\"" ")" + quotedFolder + "\n"))
        << written.data();
}

TEST_F(XdgAutostartEntryTest, SwitchingOffRemovesTheEntryAndTwiceLeavesNothing) {
    const QString path = program(QStringLiteral("plain"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(entry.turnOn(path));
        EXPECT_TRUE(QFile::exists(entryFile()));
        EXPECT_TRUE(entry.turnOff());
        EXPECT_FALSE(QFile::exists(entryFile()));
    }
    EXPECT_FALSE(entry.isOn());
    EXPECT_TRUE(QDir(entryFolder()).isEmpty());
}

TEST_F(XdgAutostartEntryTest, AnEntryTheSessionWouldNotStartReadsAsOff) {
    const QByteArray exec = "Exec=" + QFile::encodeName(program(QStringLiteral("plain"))) + "\n";
    struct Case {
        QByteArray keys;
        bool on;
    };
    const QList<Case> cases = {
        {exec, true},
        {exec + "Hidden=false\nX-GNOME-Autostart-enabled=true\n", true},
        {exec + "NotShowIn=NoSuchDesktop;\n", true},
        {exec + "Hidden=true\n", false},
        {exec + "X-GNOME-Autostart-enabled=false\n", false},
        // The session reads a value that is no boolean as false.
        {exec + "X-GNOME-Autostart-enabled=maybe\n", false},
        {exec + "Hidden=true\nX-GNOME-Autostart-enabled=true\n", false},
        {exec + "OnlyShowIn=NoSuchDesktop;\n", false},
        {exec + "TryExec=/nowhere/linkvane\n", false},
        // A program that is not there, a command that cannot be read, none at all.
        {"Exec=/nowhere/linkvane\n", false},
        // "%" written as "%%", as the rules say, but GLib looks for the program first.
        {"Exec=\"" + QFile::encodeName(program(QStringLiteral("100%"))).replace("%", "%%") + "\"\n",
         false},
        {"Exec=\"/opt/linkvane\n", false},
        {"Exec=\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        writeEntry(c.keys);
        EXPECT_EQ(entry.isOn(), c.on);
    }
    // Switching on from there writes an entry the session starts.
    EXPECT_TRUE(entry.turnOn(program(QStringLiteral("plain"))));
    EXPECT_TRUE(entry.isOn());
    EXPECT_FALSE(readEntry().contains("Hidden"));
}

TEST_F(XdgAutostartEntryTest, AFolderOrAFifoInPlaceOfTheEntryReadsAsOffWithoutWaiting) {
    ASSERT_TRUE(QDir().mkpath(entryFile()));
    EXPECT_FALSE(entry.isOn());
    ASSERT_TRUE(QDir().rmdir(entryFile()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(entryFile()).constData(), 0600), 0);
    EXPECT_FALSE(entry.isOn()); // opening a FIFO to read would wait for a writer forever
}

TEST_F(XdgAutostartEntryTest, OnlyItsOwnEntryCountsAndIsRemoved) {
    xdgSandbox().write(QStringLiteral("config/autostart/other.desktop"),
                       "[Desktop Entry]\nType=Application\nName=Other\nExec=true\n");
    EXPECT_FALSE(entry.isOn());
    EXPECT_FALSE(entry.turnOff());
    EXPECT_EQ(QDir(entryFolder()).entryList(QDir::Files),
              QStringList{QStringLiteral("other.desktop")});
}

TEST_F(XdgAutostartEntryTest, AnEntryThatCannotBeWrittenLeavesTheMarkToTheClickAndNothingOnDisk) {
    // The config folder is a file: no autostart folder can be made in it.
    const QString blocked = xdgSandbox().path(QStringLiteral("config-file"));
    xdgSandbox().write(QStringLiteral("config-file"), "not a folder");
    XdgAutostartEntry unwritable(blocked);
    EXPECT_FALSE(unwritable.turnOn(program(QStringLiteral("plain"))));
    EXPECT_FALSE(unwritable.isOn());

    const Autostart autostart(unwritable, program(QStringLiteral("plain")));
    EXPECT_TRUE(autostart.toggle(false)); // the item is checked
    EXPECT_FALSE(autostart.isOn());       // the next start reads it back unchecked
    EXPECT_TRUE(QFileInfo(blocked).isFile());
    EXPECT_FALSE(entry.turnOn(QString()));
    EXPECT_FALSE(QFile::exists(entryFile()));
}

} // namespace

namespace {

// Handlers of many shapes, registered before GIO first reads the desktop's entries.
class GioSchemeHandlersTest : public ::testing::Test {
protected:
    struct Shape {
        QByteArray exec;
        std::optional<QString> program; // nullopt: GIO offers no handler
    };

    GioSchemeHandlersTest() {
        xdgSandbox().write(QStringLiteral("My Browser/b"), "#!/bin/sh\n",
                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        xdgSandbox().write(QStringLiteral("bin/b"), "#!/bin/sh\n",
                           QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (qsizetype i = 0; i < shapes.size(); ++i)
            fake.registerHandler("shape" + QByteArray::number(i), "Shape", shapes[i].exec);
    }

    FakeBrowser fake; // before anything reads the XDG variables
    const QString spaced = xdgSandbox().path(QStringLiteral("My Browser/b"));
    const QString plain = xdgSandbox().path(QStringLiteral("bin/b"));
    const QByteArray spacedExec = QFile::encodeName(spaced);
    const QList<Shape> shapes = {
        // A quoted program path, whatever follows it.
        {'"' + spacedExec + "\" -nohome -url \"%u\"", spaced},
        {'"' + spacedExec + '"', spaced}, // GIO adds the address itself
        {"'" + spacedExec + "' -p 'a b' %u --after", spaced},
        // Unquoted: the first word, by path or found on PATH.
        {QFile::encodeName(plain) + " %u", plain},
        {"true --new-window \"%u\"", QStringLiteral("true")},
        {"true --url=%u", QStringLiteral("true")},
        {"sh -c \"'b' %u\"", QStringLiteral("sh")},
        // Literal percent signs and other field codes.
        {"true --title=100%% --class \"50%% Browser\" %u", QStringLiteral("true")},
        {"true %i --class %c %u %f", QStringLiteral("true")},
        {"true \"it's\" %k %u", QStringLiteral("true")},
        // Nothing for an entry whose program is not there or whose command cannot be read.
        {"/nowhere/b %u", std::nullopt},
        {"", std::nullopt},
        {"%u", std::nullopt},
        {"\"\" %u", std::nullopt},
        {'"' + spacedExec + " -url %u", std::nullopt},
        {"true 'open %u", std::nullopt},
    };
    GioSchemeHandlers handlers;
};

TEST_F(GioSchemeHandlersTest, AHandlersProgramIsTheFirstWordOfItsCommand) {
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(shapes[i].exec.toStdString());
        const std::unique_ptr<SchemeHandler> handler =
            handlers.defaultFor(QStringLiteral("shape%1").arg(i));
        ASSERT_EQ(bool(handler), shapes[i].program.has_value());
        if (handler) {
            EXPECT_EQ(handler->program(), *shapes[i].program);
        }
    }
    const std::unique_ptr<SchemeHandler> http = handlers.defaultFor(QStringLiteral("http"));
    ASSERT_TRUE(http);
    EXPECT_EQ(http->program(), fake.path());
}

TEST_F(GioSchemeHandlersTest, SchemesWithoutAHandlerHaveNone) {
    for (const char* scheme : {"nothing", "a b", "", "http:", "HTTP\\shell\\open\\command"})
        EXPECT_FALSE(handlers.defaultFor(QString::fromUtf8(scheme))) << scheme;
}

} // namespace
