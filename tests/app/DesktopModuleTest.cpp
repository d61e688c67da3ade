// The desktop module as an object of its owner: loaded on first use, once, and, when it
// cannot be loaded, one box naming the file tried while every feature that needs it goes
// without.
#include "platform/DesktopModule.h"

#include "app/DesktopServices.h"
#include "browsers/BrowserHistory.h"
#include "browsers/FirefoxPlaces.h"
#include "platform/DesktopPlugin.h"
#include "platform/SchemeHandlers.h"
#include "platform/SqliteReader.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// The bare file name of the module, joined to a temporary folder's path by the cases that need the
// module absent or replaced there.
const QString moduleFile = QLatin1String(DesktopModule::fileName);

// One way the module can fail to load, run once per loop pass below; what labels the pass through
// SCOPED_TRACE so a failed check names the case.
struct Unloadable {
    const char* what;
    // The path tried, in folder.
    std::function<QString(const TempProgramFolder& folder)> path;
    // A word of the loader's reason.
    QString reasonHas;
};

} // namespace

// Two owners built on the same path do not share features: the first call on an owner loads, a
// later call on it returns the same pointer, and the other owner's pointer differs.
TEST(DesktopModule, EachOwnerGetsItsOwnFeaturesOnceOnFirstUse) {
    const DesktopModule first(DesktopModule::pathForExecutable());
    const DesktopModule second(DesktopModule::pathForExecutable());
    DesktopFeatures* features = first.features();
    ASSERT_NE(features, nullptr);
    EXPECT_EQ(first.features(), features);
    ASSERT_NE(second.features(), nullptr);
    EXPECT_NE(second.features(), features);
}

// Eight threads make the first features() call of one owner at the same moment; all must get one
// non-null pointer, so the load happens once per owner even under a race.
TEST(DesktopModule, ThreadsUsingItFirstAtOnceShareOneSetOfFeatures) {
    const DesktopModule desktop(DesktopModule::pathForExecutable());
    std::vector<DesktopFeatures*> loaded(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot of loaded, by reference, so no element is written
    // twice; the joins below finish every write before the checks read them.
    for (DesktopFeatures*& features : loaded)
        threads.emplace_back([&desktop, &features] { features = desktop.features(); });
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_NE(loaded.front(), nullptr);
    for (DesktopFeatures* features : loaded)
        EXPECT_EQ(features, loaded.front());
}

// Four failing paths: no file, a file holding text, a shared library that is not a Qt plugin, and
// a Qt plugin with another interface id; each time every feature reports nothing and exactly one
// box appears.
TEST(DesktopModule, WithoutItEveryFeatureGoesWithoutAndOneBoxNamesTheFileAndTheReason) {
    const QList<Unloadable> unloadable = {
        {"missing", [](const TempProgramFolder& folder) { return folder.file(moduleFile); },
         QStringLiteral("not found")},
        {"not a library",
         [](const TempProgramFolder& folder) {
             // A file exists where the loader looks, but its contents are plain text, so the
             // loader rejects it rather than missing it.
             folder.write(moduleFile, "not a shared object");
             return folder.file(moduleFile);
         },
         QStringLiteral("not a valid ELF object")},
        {"another library",
         [](const TempProgramFolder&) {
             // Qt's own library and, below, one of its image plugins are real loadable files that
             // are still not this program's plugin.
             return QLibraryInfo::path(QLibraryInfo::LibrariesPath) +
                    QStringLiteral("/libQt6Core.so.6");
         },
         QStringLiteral("not a Qt plugin")},
        {"another plugin",
         [](const TempProgramFolder&) {
             return QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                    QStringLiteral("/imageformats/libqgif.so");
         },
         QLatin1String(LinkvaneDesktopPlugin_iid)},
    };
    for (const Unloadable& module : unloadable) {
        SCOPED_TRACE(module.what);
        const TempProgramFolder folder;
        const QString path = module.path(folder);
        ScriptedDialogs dialogs;
        // The failure report goes to dialogs through ModuleFailureMessage, so the test can count
        // and read the boxes.
        const DesktopModule desktop(path, ModuleFailureMessage(dialogs));
        ModuleSchemeHandlers schemeHandlers(desktop);
        ModuleAutostartEntry autostart(folder.file("config"), desktop);
        // Building the owner and both features on it loads nothing yet; the load is tried only at
        // the first use below.
        EXPECT_TRUE(dialogs.messages.isEmpty()) << "not loaded before it is needed";

        // Only the first of these uses meets the failed load; every one must still fall back to a
        // null, false or unchanged result.
        EXPECT_EQ(schemeHandlers.defaultFor(QStringLiteral("http")), nullptr);
        EXPECT_FALSE(autostart.turnOn(QStringLiteral("/usr/bin/true")));
        EXPECT_FALSE(autostart.isOn());
        EXPECT_EQ(desktop.sqliteSnapshot(folder.file("places.sqlite")), nullptr);
        EXPECT_FALSE(FirefoxPlaces::read(folder.file("places.sqlite"), desktop).has_value());
        const QList<OpenPage> untitled = {
            {QStringLiteral("HTMLDocument"), QString(), QStringLiteral("http://a.cn/")}};
        QList<OpenPage> pages = untitled;
        BrowserHistory::ofFirefox(folder.path())
            .update(pages, QDateTime::currentDateTime(), desktop);
        // The page list is returned as given, because no module was there to read the browser's
        // history database.
        EXPECT_EQ(pages, untitled);
        EXPECT_EQ(schemeHandlers.defaultFor(QStringLiteral("https")), nullptr);

        // One box across all these uses: the failure is reported once per owner, not once per
        // call.
        ASSERT_EQ(dialogs.messages.size(), 1);
        const ScriptedDialogs::Shown& shown = dialogs.messages.front();
        // The text begins with the path tried followed by a full-width colon, then carries the
        // loader's reason checked on the next line.
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("无法载入 ") + path + u'：'))
            << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(module.reasonHas)) << shown.text.toStdString();
        EXPECT_EQ(shown.title, QStringLiteral("提示"));
        EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
    }
}

// The quick-save harvest reads browser histories on a worker thread.
TEST(DesktopModule, AFailureFoundOnAWorkerThreadShowsItsBoxOnTheUserInterfaceThread) {
    const TempProgramFolder folder;
    ScriptedDialogs dialogs;
    QThread* shownOn = nullptr;
    // Records which thread the box was shown on.
    dialogs.onMessage = [&shownOn](const ScriptedDialogs::Shown&) {
        shownOn = QThread::currentThread();
    };
    const DesktopModule desktop(folder.file(moduleFile), ModuleFailureMessage(dialogs));
    // The first use, and so the failed load, happens on a plain std::thread with no Qt event loop
    // of its own.
    std::thread([&desktop, &folder] {
        EXPECT_EQ(desktop.sqliteSnapshot(folder.file("History")), nullptr);
    }).join();
    // The box reaches the main thread through its event loop, so it is shown only once events are
    // processed here.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.front().text.contains(folder.file(moduleFile)));
    // The box was shown on the application's thread, not on the worker that met the failure.
    EXPECT_EQ(shownOn, QCoreApplication::instance()->thread());
}
