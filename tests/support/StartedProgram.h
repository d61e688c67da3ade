/*
 * Builds a program folder in SetUp (skin, about picture, library a.wf3, Options.ini) and leaves
 * start() to the test, so a test can first rewrite Options.ini or add skins. app is constructed
 * from folder.path(), and the reference members alias its parts; members initialize in declaration
 * order, so folder must stay first. The helpers drive the running program through menu actions,
 * real mouse events and lookups of widgets by name.
 */
#pragma once

#include "LibraryFixture.h"
#include "TestProgram.h"
#include "TestSkin.h"
#include "menus/MenuTree.h"
#include "quicksave/QuickSaveDialog.h"
#include "support/ControlNameOutput.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

// The whole program started on a test program folder: the test skin "海蓝" (and any more
// written before start()), the about picture, Options.ini with a.wf3 open, scripted services.
class StartedProgram : public ::testing::Test {
protected:
    static inline const QByteArray sina =
        entryBytes("932766A", gbk::Sina, 2, "http://sina.example/");
    static inline const QByteArray baiduNews =
        entryBytes("832766A", gbk::Baidu, 2, "http://baidu.example/news");
    static inline const QByteArray baiduSearch =
        entryBytes("932760B", gbk::Baidu, 2, "http://baidu.example/");
    static inline const QByteArray libraryA =
        crlf({" 2 ", gbk::News, gbk::Search, sina, baiduNews, baiduSearch});

    void SetUp() override {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        QImage about(286, 181, QImage::Format_RGB32);
        about.fill(Qt::darkCyan);
        about.save(folder.file("About.png"), "PNG");
        folder.write("DataFile/a.wf3", libraryA);
        writeOptions(optionsIni("a.wf3"));
    }

    void writeOptions(const QByteArray& bytes) { folder.write("Options.ini", bytes); }

    // Starts with the message page served: addresses open only once it arrived.
    void start() {
        // Registered before program.start() so the message page request finds a body; the next
        // assertion needs the page to be fetched during start().
        app.http.bodies.insert(program.hosts().messagePageUrl(), "<html><body></body></html>");
        program.start();
        // A failed ASSERT here returns only from start(); the calling test keeps running unless it
        // checks HasFatalFailure().
        ASSERT_TRUE(program.messagePage() && program.messagePage()->isFetched());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void trigger(MenuCommand command) { menus.action(command)->trigger(); }
    bool checked(MenuCommand command) const { return menus.action(command)->isChecked(); }

    // The open quick-save dialog, or nullptr.
    QuickSaveDialog* dialog() const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<QuickSaveDialog*>(top);
            // Only a visible dialog counts, so one that is hidden but not yet deleted is skipped.
            if (found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    // Waits until deleted windows are gone.
    static void settle() {
        // Deletions queued by deleteLater are sent directly, without waiting for the event loop,
        // and then the remaining queued events are processed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A left click on a point of the control that no other control covers.
    static void click(QWidget* target) {
        QWidget* top = target->window();
        // Scans row by row from the top-left and clicks the first pixel where target itself is
        // hit; if children or siblings cover every pixel, the test fails instead.
        for (int y = 0; y < target->height(); ++y) {
            for (int x = 0; x < target->width(); ++x) {
                const QPoint pos = target->mapTo(top, QPoint(x, y));
                if (top->childAt(pos) == target) {
                    // Events go to the window handle at window coordinates, so Qt's own hit
                    // testing picks the receiver, as for a real click.
                    QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, pos);
                    QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, pos);
                    return;
                }
            }
        }
        ADD_FAILURE() << "no free point on " << target->objectName().toStdString();
    }

    template <typename T = QWidget> static T* control(QWidget* window, ControlName name) {
        auto* found = window->findChild<T*>(name);
        // A missing control is a non-fatal failure that returns nullptr, so the caller must check
        // the result before use.
        EXPECT_TRUE(found) << name;
        return found;
    }

    QByteArray dataFile() const { return folder.read("DataFile/a.wf3"); }

    TempProgramFolder folder;
    TestProgram app{folder.path()};
    Program& program = app.program;
    ScriptedDialogs& dialogs = app.dialogs;
    AppContext& context = program.context();
    Library& library = context.library();
    MenuTree& menus = program.menus();
    MainWindow& window = program.mainWindow();
};
