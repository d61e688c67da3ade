// The about box over a disabled main window: one box at a time, a picture that cannot be
// read, and skinned buttons that act on nothing while the window is disabled.
#include "mainwindow/MainWindow.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "support/ControlNameOutput.h"
#include "support/StartedProgram.h"
#include "support/WindowMouse.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

namespace {

namespace N = MainNames;

// A started program with its main window, fake dialogs and recorded side effects, plus helpers
// that click every skinned control.
class AboutBoxTest : public StartedProgram {
protected:
    // These tests treat each visible top-level QuickSaveDialog as an about box.
    QList<QuickSaveDialog*> shownDialogs() const {
        QList<QuickSaveDialog*> shown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* found = qobject_cast<QuickSaveDialog*>(top);
            if (found && found->isVisible())
                shown << found;
        }
        return shown;
    }

    // Every picture and caption of the main window's skinned buttons and drag handles.
    QList<QWidget*> clickables() const {
        QList<QWidget*> all;
        for (SkinnedButton* button : window.buttons()) {
            all << button->picture();
            if (button->caption())
                all << button->caption();
        }
        // The title bar pieces are drag handles, so a click on them must not start a drag while
        // the window is disabled.
        for (ControlName handle : {N::imgTitleLeft, N::imgTitleMain, N::imgTitleRight})
            all << window.findChild<QWidget*>(handle);
        return all;
    }

    // What each button picture shows.
    QList<qint64> buttonPictures() const {
        QList<qint64> keys;
        // A pixmap's cacheKey changes when a different picture is set, so comparing keys shows
        // whether a click swapped a picture.
        for (SkinnedButton* button : window.buttons())
            keys << button->picture()->picture().cacheKey();
        return keys;
    }

    // Clicks each control inside the event loop, so that a quit would end it; answers the
    // loop's exit code (7 when nothing ended it).
    int clickEachInTheLoop(const QList<QWidget*>& targets) {
        // A zero-delay timer runs the clicks inside exec. A quit during them would end exec with 0
        // instead of 7.
        QTimer::singleShot(0, &window, [&] {
            WindowMouse mouse(&window);
            for (QWidget* target : targets) {
                // clickUncovered fails when no point of the target is free of covering widgets.
                if (!mouse.clickUncovered(target))
                    ADD_FAILURE() << "no free point on " << target->objectName().toStdString();
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    ADD_FAILURE() << "a menu popped up from " << target->objectName().toStdString();
                    // The popup is closed so that it does not swallow the following clicks.
                    popup->close();
                }
            }
            QCoreApplication::exit(7);
        });
        // A safety limit: if the loop hangs for 20 s, exec returns 99 and the check for 7 fails.
        QTimer::singleShot(20000, &window, [] { QCoreApplication::exit(99); });
        return QCoreApplication::exec();
    }
};

TEST_F(AboutBoxTest, AClickOnAnySkinnedButtonOfTheDisabledMainWindowReachesNoCommand) {
    start();
    trigger(MenuCommand::About);
    ASSERT_EQ(shownDialogs().size(), 1);
    ASSERT_FALSE(window.isEnabled());
    const QList<QWidget*> targets = clickables();
    // A floor on the count, so that a lookup that found almost nothing cannot pass unnoticed.
    ASSERT_GE(targets.size(), 20);
    const QByteArray libraryBefore = dataFile();
    const QList<qint64> pictures = buttonPictures();

    EXPECT_EQ(clickEachInTheLoop(targets), 7) << "the close button ended the program";
    // Lets the events queued by the clicks run before their effects are checked.
    settle();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_TRUE(dialogs.inputs.isEmpty());
    EXPECT_TRUE(app.schemeHandlers.starts.isEmpty()) << "浏览 opened an address";
    EXPECT_TRUE(app.windows.drags.isEmpty()) << "the title bar moved the window";
    EXPECT_TRUE(window.isVisible()) << "switched to the small window";
    EXPECT_FALSE(window.controls().dropDownPanel->isVisible());
    EXPECT_EQ(shownDialogs().size(), 1);
    EXPECT_EQ(dataFile(), libraryBefore);
    EXPECT_EQ(buttonPictures(), pictures) << "a press showed its picture";

    // Enabled again, the same clicks act: the options button pops up its menu.
    shownDialogs().first()->close();
    settle();
    ASSERT_TRUE(window.isEnabled());
    // The same kind of click that did nothing while the window was disabled now pops up the
    // options menu.
    WindowMouse(&window).clickUncovered(window.findChild<QWidget*>(N::imgComOpt));
    ASSERT_TRUE(QApplication::activePopupWidget());
    QApplication::activePopupWidget()->close();
}

TEST_F(AboutBoxTest, OneAboutBoxAtATimeAndClosingItEnablesTheMainWindow) {
    start();
    trigger(MenuCommand::About);
    // A second trigger while a box is open must not add another.
    trigger(MenuCommand::About);
    ASSERT_EQ(shownDialogs().size(), 1);
    EXPECT_FALSE(window.isEnabled());

    shownDialogs().first()->close();
    settle();
    EXPECT_TRUE(shownDialogs().isEmpty());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(AboutBoxTest, AnAboutPictureThatCannotBeReadIsReportedAndTheMainWindowStaysEnabled) {
    // Each case leaves About.png missing or unreadable, and the program must report it the same
    // way.
    const struct {
        const char* what;
        QByteArray bytes; // empty: no file
    } cases[] = {
        {"missing", {}},
        {"not a picture", "this is text"},
        {"cut short", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\x1e\0\0\0\xb5", 24)},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(folder.file("About.png"));
        // An empty byte array means the file is only removed and not written again, which gives
        // the missing case.
        if (!c.bytes.isEmpty())
            folder.write("About.png", c.bytes);
        // Cleared per case, so each case has to produce its own single message.
        dialogs.messages.clear();

        trigger(MenuCommand::About);
        settle();
        EXPECT_TRUE(shownDialogs().isEmpty());
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(window.isVisible());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(dialogs.messages[0].text,
                  "无法读取图片：" + QDir::toNativeSeparators(folder.file("About.png")));
        EXPECT_EQ(dialogs.messages[0].title, "出错啦");
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
    }
}

} // namespace
