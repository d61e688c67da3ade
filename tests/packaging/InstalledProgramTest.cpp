/*
 * Installs the build into temporary prefixes with cmake --install and checks the result the way a
 * desktop uses it. One suite installs once and checks the installed files, the desktop entry's
 * keys and the validators, and then starts the program from an empty home with an offscreen
 * display. A second test installs into prefixes whose names need quoting and launches the program
 * through GIO from its desktop entry. The run helper and the GLib key-file reader serve both.
 */
#include "support/TempProgramFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <glib.h>
#pragma pop_macro("signals")

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

namespace {

struct Finished {
    int exitCode = -1;
    QString output;
};

// Output and errors arrive merged in one string, so a failure message shows them in the order they
// were printed.
Finished run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(120000);
    // A crashed process yields -1 instead of its exit code, so it can never pass an exit-code
    // check of 0.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// The build folder: the one that holds the staged program folder.
QString buildFolder() {
    // Taking the parent of the staging folder gives the folder that cmake --install expects.
    return QFileInfo(QStringLiteral(LINKVANE_STAGE_DIR)).path();
}

// The build installed once into a temporary prefix, as `cmake --install` does for users.
class InstalledProgramTest : public ::testing::Test {
protected:
    // Installing is slow, so it runs once per suite; the prefix and result live on the heap as
    // static members until TearDownTestSuite removes them.
    static void SetUpTestSuite() {
        prefix_ = new QTemporaryDir;
        installRun_ = new Finished(
            run(QStringLiteral("cmake"), {QStringLiteral("--install"), buildFolder(),
                                          QStringLiteral("--prefix"), prefix_->path()}));
    }
    static void TearDownTestSuite() {
        delete installRun_;
        delete prefix_;
    }
    void SetUp() override {
        // A failed install fails every test of the suite and shows cmake's output, instead of
        // letting each test report missing files.
        ASSERT_EQ(installRun_->exitCode, 0) << installRun_->output.toStdString();
    }

    static QString installed(const QString& relative) { return prefix_->filePath(relative); }
    static QString desktopEntry() {
        return installed(QStringLiteral("share/applications/linkvane.desktop"));
    }
    static QString metainfo() {
        return installed(QStringLiteral("share/metainfo/org.linkvane.linkvane.metainfo.xml"));
    }
    static QString desktopEntryValue(const char* key) {
        // G_KEY_FILE_KEEP_TRANSLATIONS is needed so that localized keys such as Name[zh_CN] can be
        // read; a missing file or key gives an empty string.
        g_autoptr(GKeyFile) file = g_key_file_new();
        if (!g_key_file_load_from_file(file, QFile::encodeName(desktopEntry()).constData(),
                                       G_KEY_FILE_KEEP_TRANSLATIONS, nullptr))
            return {};
        g_autofree char* value = g_key_file_get_string(file, "Desktop Entry", key, nullptr);
        return QString::fromUtf8(value);
    }

    static QTemporaryDir* prefix_;
    static Finished* installRun_;
};

QTemporaryDir* InstalledProgramTest::prefix_ = nullptr;
Finished* InstalledProgramTest::installRun_ = nullptr;

TEST_F(InstalledProgramTest, PutsTheProgramItsDefaultsAndItsDesktopFilesUnderThePrefix) {
    EXPECT_TRUE(QFileInfo(installed("bin/linkvane")).isExecutable());
    // The desktop module where the installed executable looks for it.
    EXPECT_TRUE(
        QFileInfo(installed("bin/" LINKVANE_MODULE_FROM_BIN "/liblinkvane-desktop.so")).isFile());
    for (const char* file :
         {"share/linkvane/Options.ini", "share/linkvane/Web.ini", "share/linkvane/About.png",
          "share/linkvane/DataFile/常用网址.wf3", "share/linkvane/Skin/海蓝/skin.ini",
          "share/linkvane/Skin/琥珀/skin.ini", "share/applications/linkvane.desktop",
          "share/icons/hicolor/scalable/apps/linkvane.svg",
          "share/icons/hicolor/16x16/apps/linkvane.png",
          "share/icons/hicolor/48x48/apps/linkvane.png",
          "share/icons/hicolor/256x256/apps/linkvane.png",
          "share/metainfo/org.linkvane.linkvane.metainfo.xml"})
        EXPECT_TRUE(QFileInfo::exists(installed(QString::fromUtf8(file)))) << file;
    // Nothing that belongs to a user's program folder is installed.
    for (const char* file : {"bin/Options.ini", "share/linkvane/Back", "share/linkvane/me.tmp"})
        EXPECT_FALSE(QFileInfo::exists(installed(QString::fromUtf8(file)))) << file;
}

TEST_F(InstalledProgramTest, TheDesktopEntryStartsTheInstalledExecutableWithItsIcon) {
    EXPECT_EQ(desktopEntryValue("Exec"), installed("bin/linkvane"));
    EXPECT_EQ(desktopEntryValue("Icon"), QStringLiteral("linkvane"));
    EXPECT_EQ(desktopEntryValue("Type"), QStringLiteral("Application"));
    // Translated values are checked only for being present, so their wording can change without
    // breaking the test.
    EXPECT_FALSE(desktopEntryValue("Name[zh_CN]").isEmpty());
    EXPECT_FALSE(desktopEntryValue("Comment[zh_CN]").isEmpty());
    EXPECT_FALSE(desktopEntryValue("Comment").isEmpty());
}

TEST_F(InstalledProgramTest, TheDesktopEntryAndTheMetainfoPassTheirValidators) {
    const QString desktopValidator = QStandardPaths::findExecutable("desktop-file-validate");
    const QString appstream = QStandardPaths::findExecutable("appstreamcli");
    // The validation test is skipped, not failed, when either tool is missing.
    if (desktopValidator.isEmpty() || appstream.isEmpty())
        GTEST_SKIP() << "desktop-file-validate or appstreamcli is not installed";
    const Finished desktop = run(desktopValidator, {desktopEntry()});
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output.toStdString();
    // desktop-file-validate must print nothing at all, since warnings come back with exit code 0.
    EXPECT_TRUE(desktop.output.trimmed().isEmpty()) << desktop.output.toStdString();
    const Finished meta = run(appstream, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                          QStringLiteral("--pedantic"), metainfo()});
    EXPECT_EQ(meta.exitCode, 0) << meta.output.toStdString();
    // With --pedantic, appstreamcli reports pedantic issues on lines marked P:, and none may
    // appear.
    EXPECT_FALSE(meta.output.contains(QStringLiteral("P: "))) << meta.output.toStdString();
}

// The installed program, started from an empty home without a display, fills its folder in
// the user's data folder and shows its main window. Qt's painting log names each top-level
// window it draws for the (offscreen) screen.
TEST_F(InstalledProgramTest, StartsFromAnEmptyHomeToItsMainWindowWithItsOwnFolder) {
    const QTemporaryDir home;
    // The environment starts empty, so only these variables reach the program; with no XDG
    // variables set, its folder lands under HOME/.local/share.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"),
                       QStringLiteral("qt.widgets.painting=true"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(installed("bin/linkvane"), {});

    const QString drawnAsWindow = QStringLiteral("DrawAsRoot");
    const QString mainWindow = QStringLiteral("name=\"frmMain\")");
    QString log;
    bool shown = false;
    // The log is read in 200 ms waits for up to 60 seconds, stopping as soon as the main window is
    // seen drawn as a top-level window.
    for (QDeadlineTimer deadline(60000); !shown && !deadline.hasExpired();) {
        program.waitForReadyRead(200);
        log += QString::fromUtf8(program.readAll());
        // The whole log is split again on each pass, since a log line may arrive in more than one
        // read.
        for (const QString& line : log.split(QLatin1Char('\n')))
            shown = shown || (line.contains(mainWindow) && line.contains(drawnAsWindow));
        // A program that exits early ends the wait at once instead of using the full minute.
        if (program.state() == QProcess::NotRunning)
            break;
    }
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(shown) << log.right(3000).toStdString();

    const QString folder = home.filePath(QStringLiteral(".local/share/linkvane"));
    // Each seeded file must match the shipped one byte for byte, so the program copies its
    // defaults into the user's folder.
    for (const char* file :
         {"Options.ini", "Web.ini", "DataFile/常用网址.wf3", "Skin/海蓝/skin.ini"}) {
        QFile seeded(folder + QLatin1Char('/') + QString::fromUtf8(file));
        QFile shipped(installed(QStringLiteral("share/linkvane/") + QString::fromUtf8(file)));
        ASSERT_TRUE(seeded.open(QIODevice::ReadOnly)) << file;
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
        EXPECT_EQ(seeded.readAll(), shipped.readAll()) << file;
    }
    // Back is created in the user's folder at start and is never installed.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/Back")).isDir());
    EXPECT_FALSE(QFileInfo::exists(installed("share/linkvane/Back")));
}

// Prefixes whose names the desktop entry must quote and escape (a blank, a double quote, a
// dollar, a "%"): the installed entry, started through GIO as a desktop starts it, runs the
// installed executable.
TEST(InstalledDesktopEntryTest, StartsTheInstalledExecutableWhateverThePrefixHolds) {
    const QTemporaryDir root;
    // One prefix holds a blank, double quotes and a dollar sign, the other a percent sign and a %u
    // field code, both of which the Exec line must escape.
    for (const QString& name :
         {QStringLiteral("Link vane \"1\" $HOME"), QStringLiteral("Link vane \"100%\" %u")}) {
        SCOPED_TRACE(name.toStdString());
        const QString prefix = root.filePath(name);
        const Finished install =
            run(QStringLiteral("cmake"),
                {QStringLiteral("--install"), buildFolder(), QStringLiteral("--prefix"), prefix});
        ASSERT_EQ(install.exitCode, 0) << install.output.toStdString();
        const QString executable =
            QFileInfo(prefix + QStringLiteral("/bin/linkvane")).canonicalFilePath();
        // GIO returns null for an entry it rejects, which the next assertion reports.
        g_autoptr(GDesktopAppInfo) entry = g_desktop_app_info_new_from_filename(
            QFile::encodeName(prefix + QStringLiteral("/share/applications/linkvane.desktop"))
                .constData());
        ASSERT_TRUE(entry) << "GIO passes over the entry";

        const QTemporaryDir home;
        g_autoptr(GAppLaunchContext) context = g_app_launch_context_new();
        const QByteArray homePath = QFile::encodeName(home.path());
        g_app_launch_context_setenv(context, "HOME", homePath.constData());
        // Data and config folders also point inside the temporary home, so the launched program
        // writes nothing into the real user folders.
        g_app_launch_context_setenv(context, "XDG_DATA_HOME", (homePath + "/data").constData());
        g_app_launch_context_setenv(context, "XDG_CONFIG_HOME", (homePath + "/config").constData());
        g_app_launch_context_setenv(context, "QT_QPA_PLATFORM", "offscreen");
        GPid pid = 0;
        const auto keepPid = [](GDesktopAppInfo*, GPid started, gpointer data) {
            *static_cast<GPid*>(data) = started;
        };
        // G_SPAWN_DO_NOT_REAP_CHILD keeps the child unreaped, so the PID stored by keepPid stays
        // valid for kill and waitpid.
        ASSERT_TRUE(g_desktop_app_info_launch_uris_as_manager(entry, nullptr, context,
                                                              G_SPAWN_DO_NOT_REAP_CHILD, nullptr,
                                                              nullptr, keepPid, &pid, nullptr));
        ASSERT_GT(pid, 0);
        // A wrapper in the entry hands its process over to the program.
        const QString running = QStringLiteral("/proc/%1/exe").arg(pid);
        QString runs;
        // The executable is polled every 20 ms for up to 20 seconds, because a wrapper starts
        // first and the program replaces it later.
        for (QDeadlineTimer deadline(20000); runs != executable && !deadline.hasExpired();
             QThread::msleep(20))
            runs = QFileInfo(running).canonicalFilePath();
        // The program is killed and reaped before comparing, so no process outlives the test.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        EXPECT_EQ(runs, executable);
    }
}

} // namespace
